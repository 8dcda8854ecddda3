#include "host/plot/drawingpicture.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/ed/view.h"
#include "host/gi/capture.h"

namespace {

// Entities captured into one list before it is painted and cleared.
constexpr std::size_t kEntitiesPerList = 4096;

// The widest lineweight (2.11 mm) reaches half its width past an entity's box.
double lineweightReach(const AcPlPictureView& view, const AcPlPictureOptions& options) {
  const double halfWidestPixels = 2.11 / 25.4 * options.dotsPerInch / 2;
  return (halfWidestPixels + 2) * view.pixelSize();
}

// The ids of model space in draw order, keeping only those in the window when one is given.
Acad::ErrorStatus orderedEntities(const AcDbBlockTableRecord* space, const AcGePoint2d* lo,
                                  const AcGePoint2d* hi, std::vector<AcDbObjectId>& ids) {
  AcDbObjectIdArray ordered;
  pxaDrawOrderOf(space, ordered);
  ids.assign(ordered.begin(), ordered.end());
  if (!lo) return Acad::eOk;
  AcDbObjectIdArray inWindow;
  if (Acad::ErrorStatus es = space->entitiesInWindow(*lo, *hi, inWindow); es != Acad::eOk)
    return es;
  if (inWindow.length() == static_cast<int>(ids.size())) return Acad::eOk;
  std::vector<AcDbObjectId> found(inWindow.begin(), inWindow.end());
  std::sort(found.begin(), found.end());
  std::erase_if(ids, [&found](AcDbObjectId id) {
    return !std::binary_search(found.begin(), found.end(), id);
  });
  return Acad::eOk;
}

// Captures into list, handing it to take and clearing it every entitiesPerList entities (0: never)
// and at the end.
Acad::ErrorStatus capture(AcDbDatabase* database, const AcGePoint2d* lo, const AcGePoint2d* hi,
                          double pixelSize, AcGiDisplayList& list,
                          const std::function<void(const AcGiDisplayList&)>& take,
                          std::size_t entitiesPerList) {
  if (!database) return Acad::eNullObjectPointer;
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
    if (!space) return space.status();
    if (Acad::ErrorStatus es = orderedEntities(space.get(), lo, hi, ids); es != Acad::eOk)
      return es;
  }
  AcGiCapture capture(list);
  capture.setDatabase(database);
  capture.setPlotGeneration(true);
  if (pixelSize > 0) capture.setPixelSize(pixelSize);
  std::size_t inList = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    capture.draw(entity.get());
    if (entitiesPerList == 0 || ++inList < entitiesPerList) continue;
    take(list);
    list.clear();
    inList = 0;
  }
  take(list);
  return Acad::eOk;
}

}  // namespace

AcPlPictureView acplCurrentViewPicture() {
  const PxaView& current = pxaCurrentView();
  AcPlPictureView view;
  view.center.set(current.centreX(), current.centreY());
  view.height = current.height();
  view.widthPixels = current.pixelWidth();
  view.heightPixels = current.pixelHeight();
  return view;
}

Acad::ErrorStatus acplCaptureWindow(AcDbDatabase* database, const AcGePoint2d& lo,
                                    const AcGePoint2d& hi, double pixelSize,
                                    const std::function<void(const AcGiDisplayList&)>& take,
                                    std::size_t entitiesPerList) {
  AcGiDisplayList list;
  return capture(database, &lo, &hi, pixelSize, list, take, entitiesPerList);
}

Acad::ErrorStatus acplCaptureView(AcDbDatabase* database, const AcGePoint2d& lo,
                                  const AcGePoint2d& hi, double pixelSize, AcGiDisplayList& list) {
  list.clear();
  return capture(
      database, &lo, &hi, pixelSize, list, [](const AcGiDisplayList&) {}, 0);
}

AcPlDrawingPicture::AcPlDrawingPicture(AcDbDatabase* database)
    : database_(database), resolver_(database) {}

bool AcPlDrawingPicture::extents(AcGePoint2d& lo, AcGePoint2d& hi) const {
  if (extentsKnown_ == 0) {
    constexpr double kFar = std::numeric_limits<double>::max();
    AcGePoint3d min(kFar, kFar, kFar), max(-kFar, -kFar, -kFar);
    bool found = false;
    AcGiDisplayList scratch;
    capture(
        database_, nullptr, nullptr, 0, scratch,
        [&](const AcGiDisplayList& list) {
          AcGePoint3d listMin, listMax;
          if (!acgiDisplayListExtents(list, listMin, listMax)) return;
          found = true;
          min.set(std::min(min.x, listMin.x), std::min(min.y, listMin.y), 0);
          max.set(std::max(max.x, listMax.x), std::max(max.y, listMax.y), 0);
        },
        kEntitiesPerList);
    extentsKnown_ = found ? 1 : -1;
    lo_.set(min.x, min.y);
    hi_.set(max.x, max.y);
  }
  lo = lo_;
  hi = hi_;
  return extentsKnown_ > 0;
}

Acad::ErrorStatus AcPlDrawingPicture::write(const AcPlPictureView& view, const std::string& path,
                                            AcPlPictureOptions options, AcPlPictureReport* report) const {
  options.resolver = &resolver_;
  const double halfHeight = view.height / 2,
               halfWidth = halfHeight * view.widthPixels / view.heightPixels;
  const double reach = lineweightReach(view, options);
  const AcGePoint2d lo(view.center.x - halfWidth - reach, view.center.y - halfHeight - reach);
  const AcGePoint2d hi(view.center.x + halfWidth + reach, view.center.y + halfHeight + reach);
  const AcPlListSource source = [&](const std::function<void(const AcGiDisplayList&)>& paint) {
    AcGiDisplayList list;
    return !database_ ||
           capture(database_, &lo, &hi, 0, list, paint, kEntitiesPerList) == Acad::eOk;
  };
  return acplWritePicture(source, view, path, options, report);
}
