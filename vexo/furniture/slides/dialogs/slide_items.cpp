/*
 * Turns slide records into list items, icons and previews. AddSlideItem draws the icon, finds it
 * an image position, inserts the row and writes the record's index as text, which SlideItemRecord
 * later reads back. Icon and preview both go through RenderSlideEntry, which reads the slide's
 * bytes from its source on each call, so that source must still be there when a preview is wanted.
 */
#include "vexo/furniture/slides/dialogs/slide_items.h"

#include <algorithm>
#include <cwchar>
#include <span>

#include "vexo/furniture/slides/slide_library.h"
#include "vexo/furniture/slides/slide_render.h"

namespace vexo {
namespace {

// An icon of the slide at the image list's size; white when the slide does not draw.
PxaIconImage slideIcon(const SlideEntry& slide, int size) {
  PxaIconImage icon{size, size, std::vector<std::uint32_t>(std::size_t(size) * size, 0xFFFFFFFF)};
  if (std::unique_ptr<CDC> dc = RenderSlideEntry(slide, size)) {
    const AcGiPicture& picture = dc->picture();
    // The icon is declared as size × size pixels, so a picture of other dimensions is not taken
    // over and the white fill stays.
    if (int(picture.width) == size && int(picture.height) == size) icon.pixels = picture.pixels;
  }
  return icon;
}

// The first image position that no listed item shows; the image count when all are in use.
int freeImagePosition(const CListCtrl& list, const CImageList& icons) {
  // Rows that were deleted leave their images behind, and these gaps are filled first. With three
  // images and rows showing 0 and 2 the result is 1; with all three shown it is 3, which
  // AddSlideItem takes as the sign to append.
  std::vector<bool> used(std::size_t(icons.GetImageCount()), false);
  for (int row = 0; row < list.GetItemCount(); ++row) {
    const int image = list.GetItemImage(row);
    if (image >= 0 && image < int(used.size())) used[std::size_t(image)] = true;
  }
  return int(std::find(used.begin(), used.end(), false) - used.begin());
}

}  // namespace

int AddSlideItem(CListCtrl& list, CImageList& icons, const SlideEntry& slide, int record) {
  PxaIconImage icon = slideIcon(slide, kSlideIconSize);
  int image = freeImagePosition(list, icons);
  if (image < icons.GetImageCount())
    icons.Replace(image, &icon);
  else
    image = icons.Add(&icon);
  // The list sorts the new item into place, so the index must go to the row that InsertItem
  // returns, not to the last one.
  const int row = list.InsertItem(list.GetItemCount(), slide.name, image);
  if (row < 0) return 0;
  CString index;
  index.Format(L"%d", record);
  list.SetItemText(row, 1, index);
  return 1;
}

int SlideItemRecord(const CListCtrl& list, int row) {
  if (row < 0 || row >= list.GetItemCount()) return -1;
  return int(std::wcstol(list.GetItemText(row, 1).GetString(), nullptr, 10));
}

std::vector<int> SelectedSlideRows(const CListCtrl& list) {
  std::vector<int> rows;
  for (int row = 0; row < list.GetItemCount(); ++row)
    if (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) rows.push_back(row);
  return rows;
}

std::unique_ptr<CDC> RenderSlideEntry(const SlideEntry& slide, int size) {
  // A negative length would become a huge unsigned size, so the buffer is held at zero bytes.
  std::vector<char> bytes(std::size_t(std::max(slide.length, 0)));
  if (!ReadSlideBytes(bytes, slide.source, slide.offset, slide.length)) return nullptr;
  return RenderSlide(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                     size);
}

bool PreviewSlide(CStatic& frame, const SlideEntry& slide) {
  CRect client;
  frame.GetClientRect(&client);
  // The bitmap is square on the frame's height: a frame of 160 by 142 pixels gets one of 142 by
  // 142. If it does not draw, the frame is left untouched.
  std::unique_ptr<CDC> bitmap = RenderSlideEntry(slide, client.Height());
  if (!bitmap) return false;
  pxaPaintSlidePreview(frame, *bitmap);
  return true;
}

}  // namespace vexo
