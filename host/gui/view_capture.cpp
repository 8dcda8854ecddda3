/*
 * Asks the space for the ids whose boxes meet the window, sorts them by draw order key, then draws
 * each entity into one display list that is used again for every batch. The list is cleared as
 * soon as the callback returns, so a receiver must copy whatever it wants to keep.
 */
#include "host/gui/view_capture.h"

#include <algorithm>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/gi/capture.h"

namespace {
constexpr int kBatch = 512;
}

int pxaCaptureWindow(AcDbDatabase* database, double minX, double minY, double maxX, double maxY,
                     double pixelSize, const std::function<void(const AcGiDisplayList&)>& take) {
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
    // Each key is looked up once here, not again at every comparison of the sort.
    PxaDrawOrderKeys keys(spaceId);
    for (AcDbObjectId id : ids) ordered.emplace_back(keys.of(id), id);
  }
  std::sort(ordered.begin(), ordered.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(database);
  capture.setPixelSize(pixelSize);
  int count = 0, inBatch = 0;
  // Between entities no clip is open, so the list may start afresh; it keeps its room.
  auto handOver = [&] {
    if (list.primitives.empty()) return;
    take(list);
    list.clear();
  };
  for (const auto& [key, id] : ordered) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // An entity that cannot be opened is skipped and counts towards neither the result nor the
    // batch.
    if (!entity) continue;
    capture.draw(entity.get());
    ++count;
    if (++inBatch == kBatch) {
      handOver();
      inBatch = 0;
    }
  }
  handOver();
  return count;
}
