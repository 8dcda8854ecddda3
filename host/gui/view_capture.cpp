#include "host/gui/view_capture.h"

#include <algorithm>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/gi/capture.h"

int pxaCaptureWindow(AcDbDatabase* database, double minX, double minY, double maxX, double maxY,
                     double pixelSize, AcGiDisplayList& list) {
  if (!database) return 0;
  const AcDbObjectId spaceId = database->currentSpaceId();
  AcDbObjectIdArray ids;
  {
    Opened<AcDbBlockTableRecord> space(spaceId, AcDb::kForRead);
    if (!space || space->entitiesInWindow({minX, minY}, {maxX, maxY}, ids) != Acad::eOk) return 0;
  }
  std::vector<std::pair<AcDbHandle, AcDbObjectId>> ordered;
  ordered.reserve(ids.length());
  {
    PxaDrawOrderKeys keys(spaceId);
    for (AcDbObjectId id : ids) ordered.emplace_back(keys.of(id), id);
  }
  std::sort(ordered.begin(), ordered.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  AcGiCapture capture(list);
  capture.setDatabase(database);
  capture.setPixelSize(pixelSize);
  int count = 0;
  for (const auto& [key, id] : ordered) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    capture.draw(entity.get());
    ++count;
  }
  return count;
}
