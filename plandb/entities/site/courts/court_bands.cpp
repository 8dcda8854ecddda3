// The white lines of the 3D model: flat bands of the court's half-width just above the surface,
// their segments mitred, drawn as shells or, without a draw, built as meshes.
#include <cmath>

#include "host/db/polyline.h"
#include "host/ge/circarc2d.h"
#include "plandb/entities/site/courts/court.h"
#include "plandb/entities/site/courts/court_faces.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/points.h"

namespace plandb {

namespace courts::bands {

constexpr int kBandMarker = 102;
// The two rises add up: at elevation 3 the caller passes 3.1 and the faces lie at 3.12, clear of
// the court surface drawn at 3.
constexpr double kBandRise = 0.1;   // above the elevation, given to the band builder
constexpr double kFaceRise = 0.02;  // the band builder's own lift
constexpr double kArcStep = 0.2;

AcGePoint3d flat(const AcGePoint3d& p, double z = 0) { return AcGePoint3d(p.x, p.y, z); }

// The arc from p1 through p2 to p3 in pieces of about the step (none when shorter than it).
AcGePoint3dArray arcSamples(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
  const AcGeCircArc2d arc(p1.convert2d(), p2.convert2d(), p3.convert2d());
  // A polyline bulge is the tangent of a quarter of the sweep: a half circle gives tan(45°) = 1,
  // and a minus sign makes the arc run clockwise. It belongs to the vertex where the segment
  // starts, so the last vertex takes 0.
  const double quarter = std::tan((arc.endAng() - arc.startAng()) / 4);
  AcDbPolyline path;
  path.addVertexAt(0, p1.convert2d(), arc.isClockWise() ? -quarter : quarter);
  path.addVertexAt(1, p3.convert2d(), 0);
  AcGePoint3dArray points;
  M_GetPlineCurPts(&path, kArcStep, points);
  return points;
}

}  // namespace courts::bands

void Court::M_DrawLine(AcGiViewportDraw* draw, AcGeMatrix3d m, double x1, double y1, double x2,
                       double y2) const {
  // The z these points get from the matrix is dropped again in appendBandFaces, which is why the
  // height is passed separately.
  AcGePoint3dArray points;
  points.append(courts::localPoint(m, x1, y1));
  points.append(courts::localPoint(m, x2, y2));
  M_Draw3dPLine(draw, points, m_basePoint.z + courts::bands::kBandRise, kind_.bandHalfWidth,
                courts::bands::kBandMarker);
}

void Court::M_DrawRect(AcGiViewportDraw* draw, AcGeMatrix3d m, double width, double height) const {
  const AcGePoint3d tl = courts::localPoint(m, -width / 2, height / 2),
                    tr = courts::localPoint(m, width / 2, height / 2),
                    br = courts::localPoint(m, width / 2, -height / 2),
                    bl = courts::localPoint(m, -width / 2, -height / 2);
  // The band builder mitres neighbouring segments but does not join the last to the first, so a
  // start at a corner would leave that corner unmitred. Starting halfway down a side gives five
  // segments with all four corners inside the chain, and the two ends meet on a straight run. For
  // width 10 and height 20 the seam is local (-5, 0).
  const AcGePoint3d seam = courts::bands::flat(tl + (bl - tl) / 2);
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : {seam, tl, tr, br, bl, seam}) points.append(p);
  M_Draw3dPLine(draw, points, m_basePoint.z + courts::bands::kBandRise, kind_.bandHalfWidth,
                courts::bands::kBandMarker);
}

void Court::M_DrawArc(AcGiViewportDraw* draw, AcGeMatrix3d m, double x1, double y1, double x2,
                      double y2, double x3, double y3) const {
  const AcGePoint3d p1 = courts::localPoint(m, x1, y1), p2 = courts::localPoint(m, x2, y2),
                    p3 = courts::localPoint(m, x3, y3);
  // This test has to come before arcSamples, which builds a circle from the points. The fallback
  // hands over the local coordinates, because M_DrawLine applies m itself and p1 and p3 are
  // already in the world.
  if (!courts::hasCircle(p1, p2, p3)) return M_DrawLine(draw, m, x1, y1, x3, y3);
  M_Draw3dPLine(draw, courts::bands::arcSamples(p1, p2, p3),
                m_basePoint.z + courts::bands::kBandRise, kind_.bandHalfWidth,
                courts::bands::kBandMarker);
}

void Court::M_Draw3dPLine(AcGiViewportDraw* draw, AcGePoint3dArray points, double height,
                          double halfWidth, int marker) const {
  // An arc too short to yield samples ends here and draws nothing.
  if (points.length() < 2) return;
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  courts::appendBandFaces(points, height + courts::bands::kFaceRise, halfWidth, vertices, faces);
  M_DrawbyPoints(draw, vertices, faces, m_whiteLineId, marker);
}

void Court::M_DrawbyPoints(AcGiViewportDraw* draw, AcGePoint3dArray points, AcGeIntArray faces,
                           AcDbHardPointerId material, int marker) const {
  drawHiddenEdgeShell(draw, points, faces, material, marker);
}

void Court::M_DrawBall(AcGiViewportDraw* draw) const {
  assertReadEnabled();
  // A kind may leave its model function null; its courts then have no 3D display.
  if (kind_.model) kind_.model(*this, draw);
}

}  // namespace plandb
