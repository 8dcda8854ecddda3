/*
 * Computes arrow shapes and directions from plain points and numbers, without touching a drawing.
 */
#include "object/tools/blocks/arrows.h"

#include <cmath>

#include "host/ge/pi.h"

namespace object {

std::vector<ArrowVertex> polylineArrow(const AcGePoint2dArray& points,
                                       const AcGeDoubleArray& bulges, double h) {
  std::vector<ArrowVertex> vertices;
  const int k = points.length();
  if (k < 3) return vertices;
  for (int i = 0; i + 1 < k; ++i)
    vertices.push_back({points[i], i < bulges.length() ? bulges[i] : 0, 0, 0});
  const double width = 0.9 * h / 3.5;
  const AcGePoint2d& tip = points[k - 2];
  // With h = 3.5 the width is 0.9, and the head starts 5.4 behind the tip.
  const AcGeVector2d back = (points[k - 3] - tip).normal();
  const ArrowVertex head{tip + back * (6 * width), 0, width, 0};
  vertices.insert(vertices.end() - 1, head);
  return vertices;
}

double arrowBlockRotation(const AcGePoint2d& s, const AcGePoint2d& d, double a) {
  double b = std::atan2(d.y - s.y, d.x - s.x) - a;
  // fmod keeps the sign, hence the 2 pi added to a negative b. Between a quarter and three
  // quarters of a turn a points away from d: with a = 0 and d straight behind s, b is pi and the
  // result pi.
  b = std::fmod(b, 2 * kPi);
  if (b < 0) b += 2 * kPi;
  if (b >= kPi / 2 && b < 3 * kPi / 2) a += kPi;
  a = std::fmod(a, 2 * kPi);
  if (a < 0) a += 2 * kPi;
  return a;
}

}  // namespace object
