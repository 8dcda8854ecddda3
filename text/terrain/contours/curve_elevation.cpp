/*
 * Reads and changes the height of contours stored as different kinds of curve. SetCurveElevation
 * opens an entity, changes its layer and hands it to geometryAt, which tries one curve class after
 * another and flattens the geometry to a single z while x and y stay. The spline functions edit
 * fit points directly. FenceHitDistance leaves the curve as it is and records where a fence line
 * meets it.
 */
#include "text/terrain/contours/curve_elevation.h"

#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/line.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/spline.h"
#include "plandb/helpers/curve_editing.h"

namespace text {
namespace {

AcGePoint3d atHeight(const AcGePoint3d& p, double z) { return AcGePoint3d(p.x, p.y, z); }

void splineAt(AcDbSpline* spline, double z) {
  for (int i = 0; i < spline->numFitPoints(); ++i) {
    AcGePoint3d point;
    if (spline->getFitPointAt(i, point) == Acad::eOk) spline->setFitPointAt(i, atHeight(point, z));
  }
}

bool polyline3dAt(AcDb3dPolyline* polyline, double z) {
  bool changed = false;
  // The caller owns the iterator that vertexIterator returns, so the unique_ptr deletes it.
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  for (; it && !it->done(); it->step()) {
    AcDb3dPolylineVertex* vertex = nullptr;
    if (polyline->openVertex(vertex, it->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
    // setPosition stands to the left of ||; with changed first, the short circuit would skip the
    // vertices after the first success.
    changed = vertex->setPosition(atHeight(vertex->position(), z)) == Acad::eOk || changed;
    vertex->close();
  }
  return changed;
}

// The classes tested do not derive from one another, so at most one cast succeeds and their order
// does not matter.
bool geometryAt(AcDbEntity* entity, double z) {
  if (auto* line = AcDbLine::cast(entity)) {
    line->setStartPoint(atHeight(line->startPoint(), z));
    line->setEndPoint(atHeight(line->endPoint(), z));
    return true;
  }
  if (auto* circle = AcDbCircle::cast(entity)) {
    circle->setCenter(atHeight(circle->center(), z));
    return true;
  }
  if (auto* arc = AcDbArc::cast(entity)) {
    arc->setCenter(atHeight(arc->center(), z));
    return true;
  }
  if (auto* ellipse = AcDbEllipse::cast(entity)) {
    ellipse->setCenter(atHeight(ellipse->center(), z));
    return true;
  }
  if (auto* spline = AcDbSpline::cast(entity)) {
    splineAt(spline, z);
    return true;
  }
  if (auto* polyline = AcDb3dPolyline::cast(entity)) return polyline3dAt(polyline, z);
  if (auto* polyline = AcDb2dPolyline::cast(entity)) {
    polyline->setElevation(z);
    return true;
  }
  if (auto* polyline = AcDbPolyline::cast(entity)) {
    polyline->setElevation(z);
    return true;
  }
  return false;
}

}  // namespace

int SetCurveElevation(AcDbObjectId id, const CString& layer, double z) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return 0;
  entity->setLayer(layer.GetString());
  return geometryAt(entity.get(), z) ? 1 : 0;
}

void SetSplineFitPoint(AcDbObjectId id, int index, const AcGePoint3d& point) {
  Opened<AcDbSpline> spline(id, AcDb::kForWrite);
  if (!spline) return;
  // With four fit points, index 3 replaces the last one and index 4 inserts a point after it.
  if (index < spline->numFitPoints())
    spline->setFitPointAt(index, point);
  else
    spline->insertFitPointAt(index, point);
}

void SetSplineElevation(AcDbObjectId id, double z) {
  Opened<AcDbSpline> spline(id, AcDb::kForWrite);
  if (spline) splineAt(spline.get(), z);
}

int CurveStartElevation(AcDbObjectId id, double& z) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  AcGePoint3d start;
  // On failure z keeps the value the caller gave it.
  if (!curve || curve->getStartPoint(start) != Acad::eOk) return 0;
  z = start.z;
  return 1;
}

int FenceHitDistance(AcDbObjectId id, const AcGePoint3d& fenceStart, const AcGePoint3d& fenceEnd,
                     int index, AcGeDoubleArray& distances, AcGeIntArray& indices) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  AcGePoint3d start;
  if (!curve || curve->getStartPoint(start) != Acad::eOk) return 0;
  // The fence is raised to the contour's height because lines at different heights share no point:
  // a fence at z 0 would miss a contour at 50. It is a temporary object outside the database,
  // deleted on return.
  const auto fence = std::make_unique<AcDbLine>(atHeight(fenceStart, start.z), atHeight(fenceEnd, start.z));
  AcGePoint3dArray hits;
  if (!M_IntersectWith(fence.get(), curve.get(), AcDb::kOnBothOperands, hits) || hits.isEmpty())
    return 0;
  distances.append(atHeight(fenceStart, start.z).distanceTo(hits[0]));
  // Both arrays grow together or not at all, so entry k of each belongs to the same curve.
  indices.append(index);
  return 1;
}

}  // namespace text
