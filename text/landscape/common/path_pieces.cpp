/*
 * Turns picked points into four-cornered outlines with bulges. An arc is found from the circle
 * through its three points, then its ends are pushed outwards and inwards along the radius by half
 * the width. Where no circle exists, the outline falls back to the straight one.
 */
#include "text/landscape/common/path_pieces.h"

#include <cmath>

#include <algorithm>
#include "host/ge/vector2d.h"
#include "text/landscape/common/plane_geometry.h"

namespace text {
namespace {

constexpr double kTurn = 2 * M_PI;

// The centre of the circle through three points; none when they lie on one line.
std::optional<AcGePoint2d> circleCentre(const AcGePoint2d& a, const AcGePoint2d& b,
                                        const AcGePoint2d& c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double scale = std::max({(b - a).length(), (c - b).length(), (c - a).length()});
  // d is four times the signed area of the triangle, so it is compared with the square of the
  // longest side and the test does not depend on the drawing's units. (10, 0), (0, 10), (-10, 0)
  // give d = 400 against a limit of 4e-10.
  if (scale == 0 || std::fabs(d) <= 1e-12 * scale * scale) return std::nullopt;
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  return AcGePoint2d((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                     (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d);
}

}  // namespace

double ThreePointArc::bulge() const { return direction * std::tan(sweep / 4); }

std::optional<ThreePointArc> arcThroughThree(const AcGePoint2d& s, const AcGePoint2d& m,
                                             const AcGePoint2d& e) {
  const std::optional<AcGePoint2d> centre = circleCentre(s, m, e);
  if (!centre) return std::nullopt;
  ThreePointArc arc;
  arc.centre = *centre;
  double as = angleFrom(*centre, s);
  double ae = angleFrom(*centre, e);
  // A right turn at m means clockwise: (-10, 0), (0, 10), (10, 0) give -200.
  const bool clockwise = (m - s).crossProduct(e - m) < 0;
  if (clockwise) {
    if (as < ae) as += kTurn;
    arc.sweep = as - ae;
    arc.direction = -1;
  } else {
    // Angles come from atan2 and jump at 180 degrees. Counterclockwise from 135 to -135, the end
    // becomes 225 and the sweep 90.
    if (as > ae) ae += kTurn;
    arc.sweep = ae - as;
    arc.direction = 1;
  }
  arc.startAngle = as;
  arc.endAngle = ae;
  return arc;
}

PieceOutline straightPiece(const AcGePoint2d& a, const AcGePoint2d& b, double width) {
  const double theta = angleFrom(a, b);
  const double h = width / 2;
  PieceOutline piece;
  piece.v[0] = polar(a, theta + M_PI / 2, h);
  piece.v[1] = polar(b, theta + M_PI / 2, h);
  piece.v[2] = polar(b, theta - M_PI / 2, h);
  piece.v[3] = polar(a, theta - M_PI / 2, h);
  return piece;
}

PieceOutline arcPiece(const AcGePoint2d& s, const AcGePoint2d& m, const AcGePoint2d& e,
                      double width) {
  const std::optional<ThreePointArc> arc = arcThroughThree(s, m, e);
  if (!arc) return straightPiece(s, e, width);
  const double h = width / 2;
  PieceOutline piece;
  piece.v[0] = polar(s, arc->startAngle, h);
  piece.v[1] = polar(e, arc->endAngle, h);
  piece.v[2] = polar(e, arc->endAngle + M_PI, h);
  piece.v[3] = polar(s, arc->startAngle + M_PI, h);
  piece.bulge1 = arc->bulge();
  // This side runs back from e to s, so its bulge is the opposite of bulge1.
  piece.bulge3 = arc->direction * std::tan(-arc->sweep / 4);
  return piece;
}

}  // namespace text
