/*
 * Inserts a vertex into a polyline without changing its shape. addVertexOnSegment looks for the
 * first segment holding the point; a straight one just gets the vertex, while an arc goes through
 * splitArcBulge, which finds the centre, measures the angle up to the point and turns both parts
 * back into bulges. A bulge is the tangent of a quarter of the swept angle, negative for
 * clockwise.
 */
#include "pxa/checks/sheet_tools/polyline_vertex.h"

#include <cmath>
#include <numbers>

#include "host/ge/circarc3d.h"
#include "host/ge/line3d.h"

namespace pxa {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// The angle in [0, 2π) swept from `from` to `to` counter-clockwise.
double sweep(double from, double to) {
  // fmod keeps the sign of its first operand, so a negative difference needs one more turn: from π
  // to -π/2 gives -3π/2, which becomes π/2.
  double d = std::fmod(to - from, kTurn);
  return d < 0 ? d + kTurn : d;
}

// The centre of the arc from start to end with the bulge (not 0).
AcGePoint2d arcCentre(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
  const AcGeVector2d chord = end - start;
  const AcGeVector2d left(-chord.y, chord.x);
  const AcGePoint2d middle = start + chord / 2;
  // A bulge of 1 is a half circle and puts the centre on the chord's middle. For tan(π/8), a
  // quarter circle, the factor is 0.5: from (0, 0) to (10, 0) the centre is (5, 5). A negative
  // bulge moves it to the other side.
  return middle + left * ((1 - bulge * bulge) / (4 * bulge));
}

double angleFrom(const AcGePoint2d& centre, const AcGePoint2d& p) {
  return std::atan2(p.y - centre.y, p.x - centre.x);
}

}  // namespace

SplitBulges splitArcBulge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge,
                          const AcGePoint2d& at) {
  const double sign = bulge < 0 ? -1.0 : 1.0;
  const AcGePoint2d centre = arcCentre(start, end, bulge);
  const double total = 4 * std::atan(std::fabs(bulge));
  const double a0 = angleFrom(centre, start), aP = angleFrom(centre, at);
  // Measured along the arc's own direction, so that a clockwise arc keeps its parts in order.
  const double first = bulge < 0 ? sweep(aP, a0) : sweep(a0, aP);
  return {sign * std::tan(first / 4), sign * std::tan((total - first) / 4)};
}

bool addVertexOnSegment(AcDbPolyline& polyline, const AcGePoint3d& point) {
  const unsigned vertices = polyline.numVerts();
  // Written as i + 1 < vertices so that an empty polyline does not wrap the unsigned count. The
  // first hit wins, so a point on a shared corner goes to the earlier segment.
  for (unsigned i = 0; i + 1 < vertices; ++i) {
    const AcGePoint2d p(point.x, point.y);
    if (polyline.segType(i) == AcDbPolyline::kLine) {
      AcGeLineSeg3d segment;
      if (polyline.getLineSegAt(i, segment) != Acad::eOk || !segment.isOn(point)) continue;
      return polyline.addVertexAt(i + 1, p) == Acad::eOk;
    }
    if (polyline.segType(i) == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      if (polyline.getArcSegAt(i, arc) != Acad::eOk || !arc.isOn(point)) continue;
      AcGePoint2d start, end;
      double bulge = 0;
      polyline.getPointAt(i, start);
      polyline.getPointAt(i + 1, end);
      polyline.getBulgeAt(i, bulge);
      const SplitBulges parts = splitArcBulge(start, end, bulge, p);
      // A vertex's bulge shapes the segment that leaves it, so vertex i takes the first part and
      // the new vertex the second. The old bulge has been read by now, as it is overwritten here.
      polyline.setBulgeAt(i, parts.first);
      return polyline.addVertexAt(i + 1, p, parts.second) == Acad::eOk;
    }
  }
  return false;
}

}  // namespace pxa
