/*
 * Edits and queries curves, mostly by letting the host compute on them and then filtering or
 * shifting its answers. Breaking a curve relies on the sorting function to order the points, and
 * snapping an end takes its candidates from the intersection function. Offsets and curve-to-curve
 * intersections run on clones moved so that the first curve starts at the origin, and the results
 * are moved back by the same vector. New curves are returned as raw pointers, which are deleted
 * here when the host call that made them fails.
 */
#include "plandb/helpers/curve_editing.h"

#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ge/circarc3d.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"

namespace {

// A clone of an entity moved by the offset; null when it cannot be made.
std::unique_ptr<AcDbEntity> movedClone(const AcDbEntity* entity, const AcGeVector3d& offset) {
  // The clone is in no database, so moving it leaves the entity alone and the smart pointer may
  // delete it.
  std::unique_ptr<AcDbEntity> clone(AcDbEntity::cast(entity->clone()));
  if (clone) clone->transformBy(AcGeMatrix3d::translation(offset));
  return clone;
}

void deleteAll(AcDbVoidPtrArray& objects) {
  // The cast gives delete a type with a destructor, which a void pointer lacks. Emptying the array
  // afterwards leaves no dangling pointers behind.
  for (void* object : objects) delete static_cast<AcRxObject*>(object);
  objects.setLogicalLength(0);
}

// The indices of the stretch points at a point.
AcDbIntArray stretchPointsAt(const AcGePoint3dArray& points, const AcGePoint3d& at) {
  AcDbIntArray indices;
  // Several stretch points can share one position, as the two ends of a closed curve may, so all
  // matches are collected.
  for (int i = 0; i < points.length(); ++i)
    if (points[i].isEqualTo(at)) indices.append(i);
  return indices;
}

// The new polyline that stands for a curve: its vertices and the source's properties and xdata.
std::unique_ptr<AcDbPolyline> polylineFor(AcDbCurve* source, const AcGePoint2dArray& points,
                                          const AcGeDoubleArray& bulges, double width) {
  auto polyline = std::make_unique<AcDbPolyline>();
  // Needs one bulge for each point, as M_GetCurve2dPts delivers them.
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(i, points[i], bulges[i]);
  polyline->setElevation(0);
  // The defaults overwrite layer, colour, linetype and lineweight, so they must be set before the
  // source's own properties are copied over them.
  polyline->setDatabaseDefaults();
  polyline->setConstantWidth(width);
  polyline->setLayer(M_GetEntLayer(source).GetString(), true);
  polyline->setColor(source->color(), true);
  polyline->setLinetype(M_GetEntLineType(source).GetString(), true);
  polyline->setLinetypeScale(source->linetypeScale(), true);
  polyline->setLineWeight(source->lineWeight(), true);
  ResbufChain xdata(source->xData());
  polyline->setXData(xdata.get());
  // Runs the linetype pattern on through the vertices. Otherwise it would restart at each one, and
  // the closely spaced vertices of a sampled curve would hide the dashes.
  polyline->setPlinegen(true);
  return polyline;
}

}  // namespace

int M_CvtCurvToPln(const ads_name curveName, double width, ads_name polylineName) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, curveName) != Acad::eOk) return 0;
  Opened<AcDbCurve> curve(id, AcDb::kForWrite);
  if (!curve) return 0;
  // A lightweight polyline is changed in place and keeps its identity, so the name returned is the
  // one passed in.
  if (auto* existing = AcDbPolyline::cast(curve.get())) {
    existing->setConstantWidth(width);
    polylineName[0] = curveName[0];
    polylineName[1] = curveName[1];
    return 1;
  }
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!M_GetCurve2dPts(curve.get(), points, bulges) || points.length() <= 1) return 0;
  std::unique_ptr<AcDbPolyline> polyline = polylineFor(curve.get(), points, bulges, width);
  // The new polyline is appended before the old curve is erased, so a failure here leaves the
  // drawing with the original curve, and the smart pointer deletes the polyline.
  if (!M_Append(polyline.get(), polylineName)) return 0;
  curve->erase();
  // Once appended, the object belongs to the database. It must be closed, not deleted, hence the
  // release.
  polyline.release()->close();
  return 1;
}

int M_ModfyCurvept(AcDbObjectId curveId, AcDbObjectId boundaryId, double snap) {
  Opened<AcDbCurve> curve(curveId, AcDb::kForWrite);
  Opened<AcDbCurve> boundary(boundaryId, AcDb::kForRead);
  if (!curve || !boundary) return 0;
  AcGePoint3dArray crossings;
  // Both curves are extended, so an end that stops short of the boundary still yields a crossing.
  if (!M_IntersectWith(curve.get(), boundary.get(), AcDb::kExtendBoth, crossings)) return 0;
  AcGePoint3d start, end, boundaryStart, boundaryEnd;
  curve->getStartPoint(start);
  curve->getEndPoint(end);
  boundary->getStartPoint(boundaryStart);
  boundary->getEndPoint(boundaryEnd);
  AcGePoint3dArray accepted;
  for (const AcGePoint3d& x : crossings) {
    // The comparison is strict: with a snap of 0.5, an end 0.3 away qualifies and one exactly 0.5
    // away does not.
    if (!(start.distanceTo(x) < snap || end.distanceTo(x) < snap)) continue;
    double param = 0;
    // A crossing may lie only on the extension of the boundary. It then counts only when it is
    // within the snap distance of one of the boundary's own ends.
    const bool onBoundary = boundary->getParamAtPoint(x, param) == Acad::eOk;
    if (onBoundary || boundaryStart.distanceTo(x) < snap || boundaryEnd.distanceTo(x) < snap)
      accepted.append(x);
  }
  if (accepted.isEmpty()) return 0;
  AcGePoint3dArray stretch;
  curve->getStretchPoints(stretch);
  // The indices are looked up while start and end still match the curve's stretch points, before
  // either end is moved.
  const AcDbIntArray atStart = stretchPointsAt(stretch, start);
  const AcDbIntArray atEnd = stretchPointsAt(stretch, end);
  int moved = 0;
  for (const AcGePoint3d& x : accepted) {
    if (start.distanceTo(x) < snap && curve->moveStretchPointsAt(atStart, x - start) == Acad::eOk)
      moved = 1;
    if (end.distanceTo(x) < snap && curve->moveStretchPointsAt(atEnd, x - end) == Acad::eOk)
      moved = 1;
  }
  return moved;
}

int M_SortPtsbyCur(const AcDbCurve* curve, AcGePoint3dArray points, AcGePoint3dArray& sorted) {
  if (!curve) return 0;
  double endParam = 0, length = 0;
  if (curve->getEndParam(endParam) != Acad::eOk ||
      curve->getDistAtParam(endParam, length) != Acad::eOk)
    return 0;
  AcGePoint3dArray kept;
  AcGeDoubleArray distances;
  for (const AcGePoint3d& p : points) {
    double d = 0;
    // Points off the curve have no distance and drop out, as do points at its ends. On a curve of
    // length 10, points at 0, 7, 3 and 10 leave 3 and 7.
    if (curve->getDistAtPoint(p, d) != Acad::eOk || !(d > 0 && d < length)) continue;
    kept.append(p);
    distances.append(d);
  }
  if (kept.isEmpty()) return 0;
  // Selection sort on the distances, with both arrays swapped together so that each point keeps
  // its distance. Distances 7, 3, 5 become 3, 7, 5 and then 3, 5, 7. Repeated points are kept.
  for (int i = 0; i < kept.length(); ++i) {
    int candidate = -1;
    double smallest = distances[i];
    for (int j = i + 1; j < kept.length(); ++j)
      if (distances[j] < smallest) {
        smallest = distances[j];
        candidate = j;
      }
    if (candidate < 0) continue;
    std::swap(kept[i], kept[candidate]);
    std::swap(distances[i], distances[candidate]);
  }
  sorted = kept;
  return 1;
}

int M_BreakCurByPts(const AcDbCurve* curve, AcGePoint3dArray points, AcDbVoidPtrArray& pieces) {
  AcGePoint3dArray sorted;
  if (!curve || !M_SortPtsbyCur(curve, points, sorted)) return 0;
  AcDbVoidPtrArray split;
  // The host expects the split points in order along the curve, which is why they are sorted
  // first. The source curve itself is not changed.
  if (curve->getSplitCurves(sorted, split) != Acad::eOk) {
    deleteAll(split);
    return 0;
  }
  // Ownership moves to the caller's array, and entries already in it stay.
  for (void* piece : split) pieces.append(piece);
  return split.isEmpty() ? 0 : 1;
}

int M_GetOffsetCurves(const AcDbCurve* curve, double distance, AcDbVoidPtrArray& offsets) {
  if (distance == 0) distance = 1e-4;
  AcGePoint3d start;
  if (!M_IsNotZeroLength(curve) || curve->getStartPoint(start) != Acad::eOk) return 0;
  const AcGeVector3d toOrigin = AcGePoint3d::kOrigin - start;
  std::unique_ptr<AcDbEntity> clone = movedClone(curve, toOrigin);
  auto* moved = AcDbCurve::cast(clone.get());
  if (!moved) return 0;
  AcDbVoidPtrArray found;
  if (moved->getOffsetCurves(distance, found) != Acad::eOk) {
    deleteAll(found);
    return 0;
  }
  // The caller's list is cleared only once the host has succeeded. Pointers it held are dropped
  // without being deleted.
  offsets.setLogicalLength(0);
  for (void* object : found) {
    auto* offset = AcDbCurve::cast(static_cast<AcRxObject*>(object));
    // A result that is not a curve would have no owner, so it is deleted here.
    if (!offset) {
      delete static_cast<AcRxObject*>(object);
      continue;
    }
    // Undoes the shift: for a curve starting at (5000, 3000, 0) the clone starts at the origin,
    // and its offsets go back by (5000, 3000, 0).
    offset->transformBy(AcGeMatrix3d::translation(-toOrigin));
    offsets.append(offset);
  }
  return offsets.isEmpty() ? 0 : 1;
}

int M_IntersectWith(const AcDbEntity* first, const AcDbEntity* second, AcDb::Intersect mode,
                    AcGePoint3dArray& points) {
  if (!first || !second) return 0;
  const auto* firstCurve = AcDbCurve::cast(first);
  // Unless both entities are curves there is no start point to shift by, so the originals are
  // intersected where they stand.
  if (!firstCurve || !AcDbCurve::cast(second))
    return first->intersectWith(second, mode, points) == Acad::eOk ? 1 : 0;
  AcGePoint3d start;
  if (firstCurve->getStartPoint(start) != Acad::eOk) return 0;
  const AcGeVector3d toOrigin = AcGePoint3d::kOrigin - start;
  std::unique_ptr<AcDbEntity> a = movedClone(first, toOrigin);
  // The same vector moves both clones; separate shifts would change how they lie to each other.
  std::unique_ptr<AcDbEntity> b = movedClone(second, toOrigin);
  if (!a || !b) return 0;
  AcGePoint3dArray found;
  a->intersectWith(b.get(), mode, found);
  for (const AcGePoint3d& p : found) points.append(p - toOrigin);
  // Judged by the points found in this call, since the caller's array may have held others before.
  return found.isEmpty() ? 0 : 1;
}

int M_GetArcPlineCenPt(const AcDbEntity* entity, AcGePoint2d& centre, AcGePoint2d& middle,
                       double& radius, int middleFlag) {
  if (!entity) return 0;
  // The exact class name is compared, so an entity of a derived class is not accepted. The static
  // casts below rely on this check.
  const CString kind(entity->isA()->name());
  if (kind.CompareNoCase(L"AcDbPolyline") == 0) {
    const auto* polyline = static_cast<const AcDbPolyline*>(entity);
    AcGeCircArc3d arc;
    if (polyline->segType(0) != AcDbPolyline::kArc || polyline->getArcSegAt(0, arc) != Acad::eOk)
      return 0;
    const AcGePoint2d c(arc.center().x, arc.center().y);
    centre = c;
    radius = arc.radius();
    if (middleFlag == 1) {
      const AcGePoint3d s = arc.startPoint(), e = arc.endPoint();
      const AcGePoint2d chordMiddle((s.x + e.x) / 2, (s.y + e.y) / 2);
      M_Polar(c, M_Angle(c, chordMiddle), radius, middle);
    }
    return 1;
  }
  if (kind.CompareNoCase(L"AcDbArc") == 0) {
    const auto* arc = static_cast<const AcDbArc*>(entity);
    centre.set(arc->center().x, arc->center().y);
    radius = arc->radius();
    double endParam = 0, length = 0;
    AcGePoint3d half;
    // The middle is the point at half the arc's length, which holds for any sweep. If a step
    // fails, the middle keeps the caller's value and the call still returns 1 for the centre and
    // radius.
    if (middleFlag == 1 && arc->getEndParam(endParam) == Acad::eOk &&
        arc->getDistAtParam(endParam, length) == Acad::eOk &&
        arc->getPointAtDist(length / 2, half) == Acad::eOk)
      middle.set(half.x, half.y);
    return 1;
  }
  return 0;
}
