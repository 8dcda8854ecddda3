/*
 * Turns a boundary's object id into plain geometry, either a flat box or a point list.
 */
#include "rgix/sheets/layouts/sheet_walk.h"

#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/curve_sampling.h"

namespace rgix {

bool sheetModelArea(AcDbObjectId road, AcGePoint3d& low, AcGePoint3d& high) {
  Opened<AcDbEntity> boundary(road, AcDb::kForRead);
  AcDbExtents extents;
  // The open is tested before it is dereferenced; on failure low and high keep the caller's
  // values.
  if (!boundary || boundary->getGeomExtents(extents) != Acad::eOk) return false;
  low.set(extents.minPoint().x, extents.minPoint().y, 0);
  high.set(extents.maxPoint().x, extents.maxPoint().y, 0);
  return true;
}

AcGePoint2dArray sheetBoundaryPoints(AcDbObjectId id) {
  AcGePoint2dArray points;
  if (id.isNull()) return points;
  Opened<AcDbPolyline> boundary(id, AcDb::kForRead);
  // An entity that does not open as a polyline also gives an empty list.
  if (boundary) M_GetArcPlineVertex(boundary.get(), 1.0, points);
  return points;
}

}  // namespace rgix
