// The LISP functions of plan geometry: square corners, points sorted, midpoints and the foot of a
// perpendicular.
#include <cmath>
#include <optional>
#include <vector>

#include "pxa/core/lisp/lisp_arguments.h"
#include "pxa/core/lisp/lisp_functions.h"

namespace pxa {
namespace {

// At most this many points are sorted; the rest are left out.
constexpr std::size_t kMostSorted = 100;

// The foot of the perpendicular from p to the unbounded line through a and b, found as the
// crossing of that line with the line from p to the point 100 away at the angle of a to b plus a
// right angle; none when a and b coincide.
std::optional<AcGePoint3d> footOf(const AcGePoint3d& p, const AcGePoint3d& a,
                                  const AcGePoint3d& b) {
  const double angle = std::atan2(b.y - a.y, b.x - a.x) + M_PI / 2;
  const AcGePoint3d q(p.x + 100 * std::cos(angle), p.y + 100 * std::sin(angle), 0);
  const double d1x = q.x - p.x, d1y = q.y - p.y, d2x = b.x - a.x, d2y = b.y - a.y;
  const double denominator = d1x * d2y - d1y * d2x;
  if (std::fabs(denominator) < 1e-12) return std::nullopt;
  const double t = ((a.x - p.x) * d2y - (a.y - p.y) * d2x) / denominator;
  return AcGePoint3d(p.x + t * d1x, p.y + t * d1y, 0);
}

bool readThree(LispArgs& args, AcGePoint3d& p, AcGePoint3d& a, AcGePoint3d& b) {
  return args.point(p) && args.point(a) && args.point(b);
}

// Whether b goes before a (an exchange is due) in the sort of the mode.
bool goesBefore(const AcGePoint3d& b, const AcGePoint3d& a, int mode) {
  if (b.x != a.x) return b.x < a.x;
  if (mode == 0) return b.y > a.y;
  if (mode == 1) return b.y < a.y;
  return false;
}

}  // namespace

// lst4pt p r: the corners of the square of half side r around p, counter-clockwise from
// upper right.
void lispSquareCorners() {
  LispArgs args;
  AcGePoint3d p;
  double r = 0;
  if (!args.point(p) || !args.real(r)) return returnNil();
  returnPoints({AcGePoint3d(p.x + r, p.y + r, 0), AcGePoint3d(p.x - r, p.y + r, 0),
                AcGePoint3d(p.x - r, p.y - r, 0), AcGePoint3d(p.x + r, p.y - r, 0)});
}

// &&sort mode points...: by X ascending; equal X larger Y first (mode 0), smaller Y first
// (mode 1), or in argument order; a stable exchange sort of at most the first 100 points.
void lispSortPoints() {
  LispArgs args;
  int mode = 0;
  if (!args.integer(mode)) return returnNil();
  std::vector<AcGePoint3d> points;
  for (const resbuf* rb = args.rest(); rb && points.size() < kMostSorted; rb = rb->rbnext)
    if (rb->restype == RTPOINT || rb->restype == RT3DPOINT)
      points.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1], 0);
  if (points.size() < 2) return returnNil();
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      if (goesBefore(points[i + 1], points[i], mode)) {
        std::swap(points[i], points[i + 1]);
        exchanged = true;
      }
  }
  returnPoints(points);
}

// m_pt a b: the midpoint in plan.
void lispMidpoint() {
  LispArgs args;
  AcGePoint3d a, b;
  if (!args.point(a) || !args.point(b)) return returnNil();
  returnPoint(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0));
}

// ver_pt p a b: the foot of the perpendicular from p to the line through a and b.
void lispFoot() {
  LispArgs args;
  AcGePoint3d p, a, b;
  if (!readThree(args, p, a, b)) return returnNil();
  const std::optional<AcGePoint3d> foot = footOf(p, a, b);
  foot ? returnPoint(*foot) : returnNil();
}

// ver_dist p a b: the distance from p to that foot.
void lispFootDistance() {
  LispArgs args;
  AcGePoint3d p, a, b;
  if (!readThree(args, p, a, b)) return returnNil();
  const std::optional<AcGePoint3d> foot = footOf(p, a, b);
  foot ? returnReal(std::hypot(foot->x - p.x, foot->y - p.y)) : returnNil();
}

}  // namespace pxa
