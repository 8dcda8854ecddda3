/*
 * Calculates the texts of a circular curve and the chainage marks of a straight segment, without
 * touching a drawing. The commands draw the results; the running chainage is handed back through
 * `c1` so that segments can be chained.
 */
#include "text/tools/road_curves/road_marks.h"

#include <cmath>

#include "host/ed/units.h"

namespace text {
namespace {

CString withTwoDecimals(const wchar_t* name, double value) {
  CString text;
  text.Format(L"%s=%.2f", name, value);
  return text;
}

}  // namespace

CurveElements curveElements(double radius, double halfAngle) {
  const double alpha = 2 * halfAngle;
  wchar_t angle[64] = {};
  // Unit 1 writes degrees, minutes and seconds with a "d" after the degrees, which is replaced by
  // the degree sign below.
  acdbAngToS(alpha, 1, 3, angle, 64);
  CString degrees(angle);
  degrees.Replace(L"d", L"°");
  const double c = std::cos(halfAngle);
  // A half circle has no tangent length and no external distance (cos h is 0 up to rounding).
  const bool halfCircle = std::fabs(c) < 1e-12;
  const double t = halfCircle ? 0 : radius * std::tan(halfAngle);
  const double e = halfCircle ? 0 : radius * (1 / c - 1);
  CurveElements elements;
  elements.I = L"I=" + degrees;
  elements.T = withTwoDecimals(L"T", t);
  elements.R = withTwoDecimals(L"R", radius);
  elements.L = withTwoDecimals(L"L", radius * alpha);
  elements.E = withTwoDecimals(L"E", e);
  return elements;
}

CString chainageText(double chainage) {
  const int k = static_cast<int>(chainage / 1000);
  const double rest = chainage - 1000.0 * k;
  CString text;
  if (rest == std::floor(rest))
    text.Format(L"%d+%03d", k, static_cast<int>(rest));
  else
    text.Format(L"%d+%.2f", k, rest);
  return text;
}

std::vector<ChainageMark> straightSegmentMarks(const AcGePoint3d& a, const AcGePoint3d& b,
                                               double c0, double interval, double& c1) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const double theta = std::atan2(b.y - a.y, b.x - a.x);
  c1 = c0 + length;
  std::vector<ChainageMark> marks{{a, c0}};
  // Starts at the first multiple beyond c0: with an interval of 20, 15.5 gives 20 and 40 gives 60,
  // so the start is not marked twice. The strict comparison leaves a multiple at the end to the
  // mark of b.
  for (long long n = static_cast<long long>(c0 / interval) + 1; c1 > n * interval; ++n) {
    const double along = n * interval - c0;
    marks.push_back({AcGePoint3d(a.x + along * std::cos(theta), a.y + along * std::sin(theta), a.z),
                     n * interval});
  }
  marks.push_back({b, c1});
  return marks;
}

}  // namespace text
