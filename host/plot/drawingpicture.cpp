#include "host/plot/drawingpicture.h"

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/ed/view.h"
#include "host/gi/capture.h"

AcPlPictureView acplCurrentViewPicture() {
  const PxaView& current = pxaCurrentView();
  AcPlPictureView view;
  view.center.set(current.centreX(), current.centreY());
  view.height = current.height();
  view.widthPixels = current.pixelWidth();
  view.heightPixels = current.pixelHeight();
  return view;
}

AcPlDrawingPicture::AcPlDrawingPicture(AcDbDatabase* database) : resolver_(database) {
  if (!database) return;
  Opened<AcDbBlockTableRecord> space(database->modelSpaceId(), AcDb::kForRead);
  if (!space) return;
  AcGiCapture capture(list_);
  capture.setDatabase(database);
  capture.setPlotGeneration(true);
  AcDbObjectIdArray ordered;
  pxaDrawOrderOf(space.get(), ordered);
  for (AcDbObjectId id : ordered) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity) capture.draw(entity.get());
  }
}

bool AcPlDrawingPicture::extents(AcGePoint2d& lo, AcGePoint2d& hi) const {
  AcGePoint3d min, max;
  if (!acgiDisplayListExtents(list_, min, max)) return false;
  lo.set(min.x, min.y);
  hi.set(max.x, max.y);
  return true;
}

Acad::ErrorStatus AcPlDrawingPicture::write(const AcPlPictureView& view, const std::string& path,
                                            AcPlPictureOptions options) const {
  options.resolver = &resolver_;
  return acplWritePicture({&list_}, view, path, options);
}
