// The green land's grips, stretching and transformation: the picture follows the outline.
#include <memory>

#include "plandb/entities/landscape/green.h"

// Gives one grip per outline point in the order of m_pts, so a grip's index is also its point's
// index; subMoveGripPointsAt and the stretch methods depend on that. Grips lie at height 0
// whatever z the point holds.
Acad::ErrorStatus AcdbPxaxgGreen::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                   AcDbIntArray&) const {
  assertReadEnabled();
  for (const AcGePoint3d& p : m_pts) points.append(AcGePoint3d(p.x, p.y, 0));
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgGreen::subGetStretchPoints(AcGePoint3dArray& points) const {
  AcDbIntArray modes, ids;
  return subGetGripPoints(points, modes, ids);
}

// Only x and y take the offset. An index outside the outline is skipped: with four points, {0, 7}
// moves point 0 alone.
Acad::ErrorStatus AcdbPxaxgGreen::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                      const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int index : indices)
    if (index >= 0 && index < m_pts.length()) {
      m_pts[index].x += offset.x;
      m_pts[index].y += offset.y;
    }
  M_SetImageClip();
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgGreen::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                         const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

// The outline goes through a polyline so that arcs stay arcs; a transformation the polyline
// refuses changes nothing, the elevation included.
Acad::ErrorStatus AcdbPxaxgGreen::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  if (m_pts.length() < 2) return Acad::eOk;
  // Bulges count only when there is one per point; otherwise the segments go in straight and
  // m_bulges is left as it is.
  const bool bulged = m_bulges.length() == m_pts.length();
  AcDbPolyline outline;
  for (int i = 0; i < m_pts.length(); ++i)
    outline.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(m_pts[i].x, m_pts[i].y),
                        bulged ? m_bulges[i] : 0.0);
  if (Acad::ErrorStatus es = outline.transformBy(xform); es != Acad::eOk) return es;
  // The copy back runs by index, so the counts must agree before a member changes.
  if (outline.numVerts() != static_cast<unsigned int>(m_pts.length())) return Acad::eNotApplicable;
  for (int i = 0; i < m_pts.length(); ++i) {
    AcGePoint2d p;
    outline.getPointAt(static_cast<unsigned int>(i), p);
    m_pts[i].x = p.x;
    m_pts[i].y = p.y;
    if (bulged) outline.getBulgeAt(static_cast<unsigned int>(i), m_bulges[i]);
  }
  // The elevation travels as a point on the z axis: 1.5 moved up by 2 gives 3.5.
  m_elev = AcGePoint3d(0, 0, m_elev).transformBy(xform).z;
  M_SetImageClip();
  return Acad::eOk;
}
