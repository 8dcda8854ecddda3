// Editing the road: grips and stretch points (the five lines' vertices, the two label points and
// the shown arcs' points in plan; the centre-line elevations in the profile view), moving them,
// transformation, extents, object snap and intersections.
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ge/circarc3d.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_lines.h"
#include "plandb/helpers/points.h"

namespace {

using plandb::road::kLines;
using plandb::road::RoadData;

// Lets the host edit and query the road: it lists grip and stretch points, applies drags and
// transforms to the stored points, and answers extents, snap and intersection requests. In plan,
// listing and moving both walk the points through forEachGrip, so a grip's index is nothing more
// than its position in that walk. The viewsectflg field switches most methods to the profile view,
// where grips stand for centre-line elevations and plan edits are ignored. Snaps and intersections
// work on temporary polylines that M_GetPline builds from a line's points and bulges.
constexpr double kExaggeration = 10.0;  // of the profile view
constexpr double kGripToHeight = 0.1;   // a profile grip's drag upwards against the elevation
constexpr unsigned kMostInterVertices = 10;

// Calls f on every grip point in the order of the grip list: the five lines' vertices, the slope
// label, the name label, then the three points of every shown arc.
template <class Data, class F>
void forEachGrip(Data& d, int arcshow, F f) {
  // An index depends on the current point counts. With two points in each line, the vertices take
  // 0 to 9, the slope label 10, the name label 11, and the arcs start at 12. Adding a vertex or
  // changing arcshow therefore renumbers what follows.
  for (const auto& line : kLines)
    for (auto& p : d.*line.points) f(p);
  f(d.podupt);
  f(d.textpt);
  // A hidden arc takes no index at all. With arcshow 5, bits 0 and 2 are set, so arcpts 0 to 2 are
  // followed directly by arcpts 6 to 8.
  for (int p = 0; p < plandb::road::kArcCount; ++p)
    if (arcshow & (1 << p))
      for (int k = 0; k < 3; ++k) f(d.arcpts[static_cast<size_t>(3 * p + k)]);
}

}  // namespace

Acad::ErrorStatus AcdbPxaxgRoad::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  const std::unique_ptr<AcDbPolyline> pline = M_GetPline(data().lhxpts, data().lhxbugs);
  if (pline) {
    AcDbExtents box;
    if (pline->getGeomExtents(box) == Acad::eOk) extents = box;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgRoad::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // In the profile view the snap points come from M_getInterPoints, and modes other than end, node
  // and insertion add nothing.
  if (data().viewsectflg) {
    if (mode == AcDb::kOsModeEnd || mode == AcDb::kOsModeNode || mode == AcDb::kOsModeIns)
      M_getInterPoints(snapPoints);
    return Acad::eOk;
  }
  // The host computes the snaps on a throwaway polyline for each line. Its status is not looked
  // at, so one line that fails does not stop the others.
  for (const auto& line : kLines) {
    const std::unique_ptr<AcDbPolyline> pline =
        M_GetPline(data().*line.points, data().*line.bulges);
    if (pline)
      pline->getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                            geomIds);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgRoad::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  if (data().viewsectflg) {
    AcGePoint3dArray pts;
    AcGePoint3d base;
    // Section points are relative to base, with the height stretched. A point (50, 3.2) with base
    // (1000, 2000) gives the grip (1050, 2032, 0).
    M_GetSectionPts(pts, base);
    for (const AcGePoint3d& p : pts)
      gripPoints.append(AcGePoint3d(base.x + p.x, base.y + kExaggeration * p.y, 0));
    return Acad::eOk;
  }
  // The list has to start empty here, because its positions are the indices that
  // subMoveGripPointsAt receives later.
  gripPoints.setLogicalLength(0);
  forEachGrip(data(), data().arcshow, [&](const AcGePoint3d& p) { gripPoints.append(p); });
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgRoad::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                     const AcGeVector3d& offset) {
  assertWriteEnabled();
  RoadData& d = fields();
  if (d.viewsectflg) {
    // The factor is the inverse of kExaggeration, so a drag of 5 upwards raises the elevation by
    // 0.5 and the grip keeps up with the cursor. Sideways movement is ignored, and an index
    // outside cenpts changes nothing.
    for (int i : indices)
      if (i >= 0 && i < d.cenpts.length()) d.cenpts[i].z += kGripToHeight * offset.y;
    return Acad::eOk;
  }
  // Each index starts a fresh walk that counts up to it. An index past the end or below zero
  // matches no point, and one listed twice moves its point twice.
  for (int i : indices) {
    int at = 0;
    forEachGrip(d, d.arcshow, [&](AcGePoint3d& p) {
      if (at++ == i) p += offset;
    });
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgRoad::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  // No stretch points in the profile view, in step with subMoveStretchPointsAt, which ignores them
  // there.
  if (data().viewsectflg) return Acad::eOk;
  AcDbIntArray modes, ids;
  // Reusing the grip list gives stretch points the same numbering, which is what allows their
  // moves to be passed on to subMoveGripPointsAt.
  return subGetGripPoints(stretchPoints, modes, ids);
}

Acad::ErrorStatus AcdbPxaxgRoad::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                        const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (data().viewsectflg) return Acad::eOk;
  return subMoveGripPointsAt(indices, offset);
}

void AcdbPxaxgRoad::M_TransForm(const AcGeMatrix3d& xform, AcGePoint3dArray& points) const {
  for (AcGePoint3d& p : points) p.transformBy(xform);
}

Acad::ErrorStatus AcdbPxaxgRoad::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  RoadData& d = fields();
  // The profile view leaves the plan data where it is but still reports success.
  if (d.viewsectflg) return Acad::eOk;
  for (const auto& line : kLines) M_TransForm(xform, d.*line.points);
  // These lists are stored points too and would stay behind at the old place if they were left
  // out.
  for (AcGePoint3dArray* list : {&d.zxpoints, &d.bxpoints, &d.hxpoints, &d.zxfillpts, &d.bxfillpts})
    M_TransForm(xform, *list);
  d.podupt.transformBy(xform);
  d.textpt.transformBy(xform);
  // Hidden arcs are moved as well, so that one shown later still fits its line.
  for (AcGePoint3d& p : d.arcpts) p.transformBy(xform);
  return Acad::eOk;
}

void AcdbPxaxgRoad::M_InterWith(const AcDbPolyline* pline, const AcDbEntity* other,
                                AcDb::Intersect type, AcGePoint3dArray& points,
                                std::intptr_t thisGsMarker, std::intptr_t otherGsMarker) const {
  // A polyline with more than kMostInterVertices vertices contributes no points.
  if (!pline || !other || pline->numVerts() > kMostInterVertices) return;
  // Vertex k closes segment k - 1, so four vertices give three pieces and a single vertex gives
  // none.
  for (unsigned k = 1; k < pline->numVerts(); ++k) {
    std::unique_ptr<AcDbCurve> piece;
    if (pline->segType(k - 1) == AcDbPolyline::kLine) {
      AcGePoint2d a, b;
      pline->getPointAt(k - 1, a);
      pline->getPointAt(k, b);
      piece = std::make_unique<AcDbLine>(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0));
    } else if (pline->segType(k - 1) == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      AcGePoint2d a, b;
      double bulge = 0;
      pline->getArcSegAt(k - 1, arc);
      pline->getPointAt(k - 1, a);
      pline->getPointAt(k, b);
      pline->getBulgeAt(k - 1, bulge);
      const AcGePoint3d c(arc.center().x, arc.center().y, 0);
      double start = M_Angle(c, AcGePoint3d(a.x, a.y, 0));
      double end = M_Angle(c, AcGePoint3d(b.x, b.y, 0));
      // AcDbArc runs anticlockwise from start to end, while a negative bulge means a clockwise
      // segment. A clockwise quarter from 90 to 0 degrees must become 0 to 90, or the piece would
      // cover the other three quarters of the circle.
      if (bulge < 0) std::swap(start, end);
      piece = std::make_unique<AcDbArc>(c, arc.radius(), start, end);
    } else {
      continue;
    }
    other->intersectWith(piece.get(), type, points, thisGsMarker, otherGsMarker);
  }
}

Acad::ErrorStatus AcdbPxaxgRoad::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (!other) return Acad::eNullEntityPointer;
  if (data().viewsectflg) return Acad::eOk;
  for (int i = 0; i < plandb::road::kLineCount; ++i) {
    const std::unique_ptr<AcDbPolyline> pline =
        M_GetPline(data().*kLines[i].points, data().*kLines[i].bulges);
    // The centre line is handed to the host whole and has no vertex limit; the four side lines go
    // through M_InterWith piece by piece.
    if (i == plandb::road::kCentreLine) {
      if (pline) pline->intersectWith(other, type, points, thisGsMarker, otherGsMarker);
    } else {
      M_InterWith(pline.get(), other, type, points, thisGsMarker, otherGsMarker);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgRoad::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane&, AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  return subIntersectWith(other, type, points, thisGsMarker, otherGsMarker);
}
