// The label placement of rdzb and MultiPxaZb.
#include "object/road/marks/coord_marks.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ge/pi.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"

namespace object {
namespace {

// Works out where labels stand from points and angles in radians, without touching the drawing.
// vertexLeaderAngles rests on bisector, which turns counterclockwise from b to a and halves the
// turn, so swapping its arguments gives the other side of a corner.
double bisector(double a, double b) {
  double d = a - b;
  if (d < 0) d += 2 * kPi;
  return b + d / 2;
}

}  // namespace

AcGePoint3d bendLabelPoint(const AcGePoint2d& p, double a, double c, double h) {
  const double s = ((a > 0 && a <= kPi / 2) || a > kPi) ? -1 : 1;
  if (c < 20) c = 20;
  return AcGePoint3d(p.x + 0.75 * c + h, p.y + s * (0.75 * c + h), 0);
}

std::vector<double> vertexLeaderAngles(const std::vector<AcGePoint2d>& vertices, int mode,
                                       double fixedDegrees) {
  const size_t n = vertices.size();
  AcGePoint2dArray polygon;
  for (const AcGePoint2d& v : vertices) polygon.append(v);
  const bool cw = M_PolyIsClockWise(polygon) == 1;
  std::vector<double> angles;
  for (size_t i = 0; i < n; ++i) {
    const AcGePoint2d& c = vertices[i];
    // Adding n before taking 1 keeps the unsigned index from wrapping and leads vertex 0 to the
    // last one.
    const double aP = M_Angle(c, vertices[(i + n - 1) % n]);
    const double aN = M_Angle(c, vertices[(i + 1) % n]);
    // At corner (0,0) of a counterclockwise square the next side points at 0 and the previous at
    // pi/2, giving pi/4, inward. A clockwise polygon swaps the two, and so does mode 2.
    if (mode == 1)
      angles.push_back(cw ? bisector(aN, aP) : bisector(aP, aN));
    else if (mode == 2)
      angles.push_back(cw ? bisector(aP, aN) : bisector(aN, aP));
    else
      angles.push_back(fixedDegrees * kPi / 180);
  }
  return angles;
}

int nearestToPlusX(const AcGePoint2d& p, const std::vector<AcGePoint2d>& centres) {
  int best = -1;
  double bound = kPi;
  for (size_t i = 0; i < centres.size(); ++i) {
    double a = M_Angle(p, centres[i]);
    // 350 degrees folds to 10, so centres above and below the axis compete alike.
    if (a > kPi) a = 2 * kPi - a;
    if (a < bound) {
      bound = a;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace object
