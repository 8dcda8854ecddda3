// The path's grips and stretch points (the vertices, the trim points and bend points while the
// bends are shown; the profile's vertices while it shows its profile), transformation, extents,
// object snap and intersections.
#include <algorithm>

#include "host/db/extents.h"
#include "host/db/polyline.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/path/path_geometry.h"
#include "plandb/helpers/profile_frame.h"

namespace path = plandb::path;

namespace {

// The plan grips before the vertices while the bends are shown: four trim points, eight bends.
constexpr int kWayBendGrips = path::kTrims + path::kBendPoints;

// The lower bound matters as much as the upper one: the move methods subtract the bend grips from
// the index first, which leaves a negative number for a grip that is not a vertex.
bool isWayVertex(int index, const AcGePoint3dArray& vertices) {
  return index >= 0 && index < vertices.length();
}

}  // namespace

// The order of the points is a contract with subMoveGripPointsAt, which knows a grip only by its
// index. In plan that order is trim points, bend points, vertices; in profile the index is used
// directly as the vertex index.
Acad::ErrorStatus AcdbPxaxgWay::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                 AcDbIntArray&) const {
  assertReadEnabled();
  if (inProfile()) {
    AcGePoint3dArray stations;
    AcGePoint3d origin;
    M_GetSectionPts(stations, origin);
    for (const AcGePoint3d& s : stations)
      points.append(AcGePoint3d(origin.x + s.x, origin.y + plandb::profile::kExaggeration * s.y, 0));
    return Acad::eOk;
  }
  points.setLogicalLength(0);
  if (m_.viewarcflg) {
    std::array<AcGePoint3d, path::kTrims> trims{};
    // The four places are filled even when the trim points cannot be found, so that the bend grips
    // still start at 4 and the vertices at 12. Filling all of them also overwrites a left pair
    // found before the right side failed.
    if (!path::trimPointsOf(m_, trims)) trims.fill(AcGePoint3d::kOrigin);
    for (const AcGePoint3d& p : trims) points.append(p);
    for (const AcGePoint3d& p : m_.arcPoints) points.append(p);
  }
  points.append(m_.vertices);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWay::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                    const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int n : indices) {
    if (inProfile()) {
      // In profile only the vertical part of the drag counts. It is divided by the exaggeration
      // that subGetGripPoints multiplied by, so the grip stays under the cursor while the
      // elevation changes by the true amount.
      if (isWayVertex(n, m_.vertices)) m_.vertices[n].z += offset.y / plandb::profile::kExaggeration;
      continue;
    }
    if (m_.viewarcflg) {
      if (n >= 0 && n < path::kTrims) {
        double& trim = m_.trims[static_cast<std::size_t>(n)];
        // Only the X part of the drag changes the distance, and the clamp keeps it from going
        // negative: a trim of 3 dragged by -5 in X becomes 0.
        trim = std::max(trim + offset.x, 0.0);
      } else if (n >= path::kTrims && n < kWayBendGrips) {
        m_.arcPoints[static_cast<std::size_t>(n - path::kTrims)] += offset;
      }
      // With the bends shown, grip 14 becomes vertex 2, while grip 5, already handled as bend
      // point 1, becomes -7 and is refused by isWayVertex.
      n -= kWayBendGrips;
    }
    if (isWayVertex(n, m_.vertices)) m_.vertices[n] += offset;
  }
  return Acad::eOk;
}

// Trim points are left out here, unlike in the grips, so vertices start at 8 rather than 12 while
// the bends are shown. subMoveStretchPointsAt must subtract the same 8: index 9 is vertex 1.
Acad::ErrorStatus AcdbPxaxgWay::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  if (m_.viewarcflg)
    for (const AcGePoint3d& p : m_.arcPoints) points.append(p);
  points.append(m_.vertices);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWay::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                       const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int n : indices) {
    if (m_.viewarcflg) {
      if (n >= 0 && n < path::kBendPoints) m_.arcPoints[static_cast<std::size_t>(n)] += offset;
      n -= path::kBendPoints;
    }
    if (isWayVertex(n, m_.vertices)) m_.vertices[n] += offset;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWay::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : m_.vertices) p.transformBy(xform);
  for (AcGePoint3d& p : m_.arcPoints) p.transformBy(xform);
  const double scale = xform.scale();
  // Trims are distances, not points, so they take the scale factor alone. Scaling by 2 turns a
  // trim of 3 into 6 and keeps the cuts in proportion to the sides.
  for (double& t : m_.trims) t *= scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWay::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Starts from an empty box, so whatever the caller passed in is replaced, not extended. Bend
  // points count even while the bends are hidden.
  extents = AcDbExtents();
  for (const AcGePoint3d& p : m_.vertices) extents.addPoint(p);
  for (const AcGePoint3d& p : m_.arcPoints) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWay::subGetOsnapPoints(AcDb::OsnapMode mode,
                                                  std::intptr_t gsSelectionMark,
                                                  const AcGePoint3d& pickPoint,
                                                  const AcGePoint3d& lastPoint,
                                                  const AcGeMatrix3d& viewXform,
                                                  AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (inProfile()) {
    if (mode == AcDb::kOsModeEnd || mode == AcDb::kOsModeNode || mode == AcDb::kOsModeIns)
      M_getInterPoints(snapPoints);
    return Acad::eOk;
  }
  if (m_.vertices.length() < 2) return Acad::eOk;
  // A temporary flat polyline does the snapping. Bulges are used only when there is one per
  // vertex; otherwise the snaps lie on the straight lines between vertices, not on the spline that
  // the centre line then follows.
  const bool bulged = m_.bulges.length() == m_.vertices.length();
  AcDbPolyline plan;
  for (int i = 0; i < m_.vertices.length(); ++i)
    plan.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(m_.vertices[i].x, m_.vertices[i].y),
                     bulged ? m_.bulges[i] : 0.0);
  plan.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  return Acad::eOk;
}

// Reports success without adding a point, so callers see a path as having no intersections. The
// overload with a plane does the same.
Acad::ErrorStatus AcdbPxaxgWay::subIntersectWith(const AcDbEntity*, AcDb::Intersect,
                                                 AcGePoint3dArray&, std::intptr_t,
                                                 std::intptr_t) const {
  assertReadEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWay::subIntersectWith(const AcDbEntity*, AcDb::Intersect,
                                                 const AcGePlane&, AcGePoint3dArray&,
                                                 std::intptr_t, std::intptr_t) const {
  assertReadEnabled();
  return Acad::eOk;
}
