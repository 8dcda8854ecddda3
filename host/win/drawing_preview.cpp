/*
 * Reads a drawing file into a temporary database, draws its model space entities into a display
 * list, and gives that list to a picture frame. A missing path or failed read gives null, which
 * empties the frame.
 */
#include "host/win/drawing_preview.h"

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/gi/capture.h"
#include "host/win/controls_basic.h"

std::shared_ptr<const AcGiDisplayList> acdbDrawingFilePreview(const wchar_t* path) {
  if (!path || !*path) return nullptr;
  AcDbDatabase db(false, true);
  if (db.readDwgFile(path) != Acad::eOk) return nullptr;
  auto list = std::make_shared<AcGiDisplayList>();
  AcGiCapture capture(*list);
  capture.setDatabase(&db);
  std::vector<AcDbObjectId> ids;
  {
    // The ids are copied in their own block, so the record's Opened ends before any entity is
    // opened.
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    if (space) ids = space->entityIds();
  }
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity && !entity->isErased()) capture.draw(entity.get());
  }
  return list;
}

bool pxaShowDrawingPreview(CStatic& frame, const wchar_t* path) {
  std::shared_ptr<const AcGiDisplayList> preview = acdbDrawingFilePreview(path);
  // The name is taken only when there is a preview, so a null path never reaches fileNameOf.
  frame.SetPicture(preview, preview ? CString(fileNameOf(path)) : CString());
  return preview != nullptr;
}
