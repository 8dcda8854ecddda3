/*
 * Renders a block into a small pixel buffer, turns the pixels into a bitmap and stores that on the
 * block's record. Making icons for a drawing first gathers the ids of the named blocks, then draws
 * and stores them one by one.
 */
#include "host/commands/drawing/block_icons.h"

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/plot/drawingpicture.h"
#include "host/plot/frame_capture.h"

AcDbPreviewIcon pxaDrawBlockIcon(AcDbDatabase* database, AcDbObjectId block) {
  // Starting from white means that a block without extents skips rendering and still gets a valid
  // icon.
  std::vector<std::uint32_t> pixels(kBlockIconSize * kBlockIconSize, 0xFFFFFFFF);
  AcPlDrawingPicture picture(database, block);
  AcGePoint2d lo, hi;
  if (picture.extents(lo, hi)) {
    AcPlPictureOptions options;
    options.resolver = &picture.resolver();
    options.showLineweights = false;
    const AcPlPictureView view =
        AcPlPictureView::fromWindow(lo, hi, kBlockIconSize, kBlockIconSize);
    // A failed rendering may have drawn part of the block, so the buffer goes back to plain white.
    if (picture.render(view, pixels, options) != Acad::eOk)
      pixels.assign(kBlockIconSize * kBlockIconSize, 0xFFFFFFFF);
  }
  const PxaFrameImage frame = pxaFrameOfPixels(pixels, kBlockIconSize, kBlockIconSize, 8);
  // The format block must come first, with the pixel bits right behind it.
  AcDbPreviewIcon icon = frame.format();
  icon.insert(icon.end(), frame.bits.begin(), frame.bits.end());
  return icon;
}

namespace {

// The records the names stand for: every one for "*", else the one of that name.
std::vector<AcDbObjectId> blocksNamed(AcDbDatabase* database, const std::wstring& names) {
  // Ids are copied out so that the table is closed again before the caller opens records for
  // writing.
  std::vector<AcDbObjectId> ids;
  Opened<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
  if (!table) return ids;
  if (names == L"*") {
    for (AcDbObjectId id : table->recordIds())
      if (!id.isErased()) ids.push_back(id);
    return ids;
  }
  AcDbObjectId id;
  if (table->getAt(names.c_str(), id) == Acad::eOk) ids.push_back(id);
  return ids;
}

}  // namespace

int pxaMakeBlockIcons(AcDbDatabase* database, const std::wstring& names) {
  if (!database) return 0;
  int made = 0;
  for (AcDbObjectId id : blocksNamed(database, names)) {
    // Drawn before the record is opened for writing, since drawing has to read the same block.
    const AcDbPreviewIcon icon = pxaDrawBlockIcon(database, id);
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForWrite);
    if (record && acdbSetBlockPreviewIcon(record.get(), icon) == Acad::eOk) ++made;
  }
  return made;
}
