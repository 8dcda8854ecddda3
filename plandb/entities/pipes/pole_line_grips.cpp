// Grips in plan and profile, stretching, transforming, intersections and object snaps.
#include <cmath>
#include <memory>

#include "host/db/line.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/pipes/pole_line.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace {

constexpr double kGripPerMetre = 0.1;  // a profile grip moves a metre for ten drawing units
// Must equal kPerMetre in pole_line_profile.cpp, because the grips have to lie on the lines drawn
// there; kGripPerMetre is its inverse.
constexpr double kProfilePerMetre = 10.0;

}  // namespace

// Returns the helper's result as a vector whose x feeds labelDist and whose y feeds labelOffset.
// Without the leading :: the name would resolve to this member.
AcGeVector3d PoleLine::M_GetDistByVector(const AcGePoint3d& from, const AcGePoint3d& to,
                                         const AcGeVector3d& v) const {
  return ::M_GetDistByVector(from, to, v).asVector();
}

// The order of the grips is a contract with subMoveGripPointsAt, which knows a grip by its index
// alone. In profile come n pole tops, then n ground points; in plan n poles, then n - 1 labels.
// With three poles in plan, 0 to 2 are poles and 3 and 4 are labels.
Acad::ErrorStatus PoleLine::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                             AcDbIntArray&) const {
  assertReadEnabled();
  if (inProfile()) {
    AcGePoint2dArray tops, ground;
    M_GetSectionPts(tops, ground);
    for (const AcGePoint2dArray* list : {&tops, &ground})
      for (const AcGePoint2d& p : *list)
        points.append(AcGePoint3d(m_sectpt.x + p.x, m_sectpt.y + kProfilePerMetre * p.y, 0));
    return Acad::eOk;
  }
  for (const LinePole& pole : m_poles) points.append(pole.position);
  for (int i = 0; i + 1 < static_cast<int>(m_poles.size()); ++i) points.append(labelPoint(i));
  return Acad::eOk;
}

// Decodes the indices handed out by subGetGripPoints; an index outside the range of the current
// view is ignored. In profile the sideways part of the offset has no effect.
Acad::ErrorStatus PoleLine::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                const AcGeVector3d& offset) {
  assertWriteEnabled();
  const int n = static_cast<int>(m_poles.size());
  for (int k : indices) {
    if (k < 0) continue;
    if (inProfile()) {
      // A top grip changes the height alone, so 25 drawing units up add 2.5 m. A ground grip
      // changes z, and since a top is drawn at z + height, the top moves along with it.
      if (k < n)
        m_poles[k].height += kGripPerMetre * offset.y;
      else if (k < 2 * n)
        m_poles[k - n].position.z += kGripPerMetre * offset.y;
    } else if (k < n) {
      m_poles[k].position += offset;
    } else if (k < 2 * n - 1) {
      // With n = 3, index 4 gives j = 1, the label between poles 1 and 2.
      const int j = k - n;
      const AcGeVector3d parts =
          M_GetDistByVector(m_poles[j].position, m_poles[j + 1].position, offset);
      m_poles[j].labelDist += parts.x;
      m_poles[j].labelOffset += parts.y;
    }
  }
  return Acad::eOk;
}

// The profile offers no stretch points; in plan each index is the index of its pole, which
// subMoveStretchPointsAt relies on.
Acad::ErrorStatus PoleLine::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  if (inProfile()) return Acad::eOk;
  for (const LinePole& pole : m_poles) points.append(pole.position);
  return Acad::eOk;
}

Acad::ErrorStatus PoleLine::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                   const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (inProfile()) return Acad::eOk;
  for (int k : indices)
    if (k >= 0 && k < static_cast<int>(m_poles.size())) m_poles[k].position += offset;
  return Acad::eOk;
}

// In profile only the anchor moves, so shifting the drawing leaves the pole coordinates alone. In
// plan the label distances are lengths and must follow the scale: at scale 2 a labelDist of 15
// becomes 30.
Acad::ErrorStatus PoleLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (inProfile()) {
    m_sectpt.transformBy(xform);
    return Acad::eOk;
  }
  const double scale = xform.scale();
  for (LinePole& pole : m_poles) {
    pole.position.transformBy(xform);
    pole.labelDist *= scale;
    pole.labelOffset *= scale;
  }
  return Acad::eOk;
}

// Each span is tested as a temporary line on the pole axis, so the drawn width does not count. The
// other entity does the work, which swaps the two roles and hence the order of the markers.
Acad::ErrorStatus PoleLine::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                             AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                             std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (!other) return Acad::eNullEntityPointer;
  if (inProfile()) return Acad::eOk;
  for (std::size_t i = 1; i < m_poles.size(); ++i) {
    AcDbLine span(m_poles[i - 1].position, m_poles[i].position);
    other->intersectWith(&span, type, points, otherGsMarker, thisGsMarker);
  }
  return Acad::eOk;
}

Acad::ErrorStatus PoleLine::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                             const AcGePlane& projPlane, AcGePoint3dArray& points,
                                             std::intptr_t thisGsMarker,
                                             std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  if (!other) return Acad::eNullEntityPointer;
  if (inProfile()) return Acad::eOk;
  for (std::size_t i = 1; i < m_poles.size(); ++i) {
    AcDbLine span(m_poles[i - 1].position, m_poles[i].position);
    other->intersectWith(&span, type, projPlane, points, otherGsMarker, thisGsMarker);
  }
  return Acad::eOk;
}

// End, node and insertion snaps share the same points; other modes add nothing and still succeed.
Acad::ErrorStatus PoleLine::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                              const AcGePoint3d&, const AcGePoint3d&,
                                              const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray&) const {
  assertReadEnabled();
  if (mode != AcDb::kOsModeEnd && mode != AcDb::kOsModeNode && mode != AcDb::kOsModeIns)
    return Acad::eOk;
  if (inProfile()) {
    M_getInterPoints(snapPoints);
    return Acad::eOk;
  }
  for (const LinePole& pole : m_poles) snapPoints.append(pole.position);
  return Acad::eOk;
}

}  // namespace plandb
