/*
 * Draws a comb of short lines square to a curve. The side is settled once for the whole curve by
 * tickSide, from the sign of a cross product at the point nearest the direction point, and becomes
 * a quarter turn left or right. drawCurveTicks then walks the curve by arc length, turns the
 * tangent at each station by that amount and adds a line there.
 */
#include "pxa/checks/sheet_tools/curve_ticks.h"

#include <cmath>
#include <numbers>

#include "plandb/helpers/entity_creation.h"

namespace pxa {
namespace {

constexpr double kSideStep = 0.5;
constexpr double kLongTick = 1.5, kShortTick = 0.75;

bool pointAtDist(const AcDbCurve& curve, double dist, AcGePoint3d& point) {
  double param = 0;
  return curve.getParamAtDist(dist, param) == Acad::eOk &&
         curve.getPointAtParam(param, point) == Acad::eOk;
}

double cross(const AcGeVector3d& a, const AcGeVector3d& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

int tickSide(const AcDbCurve& curve, const AcGePoint3d& d) {
  AcGePoint3d c, q;
  double param = 0, t = 0;
  if (curve.getClosestPointTo(d, c) != Acad::eOk || curve.getParamAtPoint(c, param) != Acad::eOk ||
      curve.getDistAtParam(param, t) != Acad::eOk)
    return 1;
  double product = 0;
  // The second point q is taken behind c, or ahead of it when c is within half a unit of the
  // start, and the operands swap so that the sign keeps its meaning. On a line along +x, d = (5,
  // 2) gives q = (4.5, 0) and a product of +1, so left.
  if (t > kSideStep) {
    if (!pointAtDist(curve, t - kSideStep, q)) return 1;
    product = cross(q - d, c - d);
  } else {
    if (!pointAtDist(curve, t + kSideStep, q)) return 1;
    product = cross(c - d, q - d);
  }
  return product < 0 ? -1 : 1;
}

int drawCurveTicks(const AcDbCurve& curve, double h, const CString& layer,
                   const AcGePoint3d& direction) {
  // With a height of 0 the station distance would stay 0 and the loop below would never reach the
  // end.
  if (h <= 0) return 0;
  double end = 0, length = 0;
  if (curve.getEndParam(end) != Acad::eOk || curve.getDistAtParam(end, length) != Acad::eOk)
    return 0;
  const double turn = tickSide(curve, direction) * std::numbers::pi / 2;
  int drawn = 0;
  for (int station = 0; station * h / 2 < length; ++station) {
    double param = 0;
    AcGePoint3d p;
    AcGeVector3d v;
    if (curve.getParamAtDist(station * h / 2, param) != Acad::eOk ||
        curve.getPointAtParam(param, p) != Acad::eOk || curve.getFirstDeriv(param, v) != Acad::eOk)
      continue;
    const double theta = std::atan2(h * v.y, h * v.x) + turn;
    // The size alternates by ticks drawn, not by stations, so a station passed over does not put
    // two ticks of the same length side by side.
    const double size = (drawn % 2 == 0 ? kLongTick : kShortTick) * h;
    const AcGePoint3d tip = p + AcGeVector3d(std::cos(theta), std::sin(theta), 0) * size;
    if (M_MakeLine(layer, p, tip)) ++drawn;
  }
  return drawn > 0 ? 1 : 0;
}

}  // namespace pxa
