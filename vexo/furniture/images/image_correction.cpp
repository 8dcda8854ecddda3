/*
 * Works out the move, scale and turn that bring picked image corners onto their true places. Both
 * entry points take the midpoint of each diagonal and compare the arms from there to a corner: the
 * ratio of lengths gives the scale, the difference of directions the turn. Nothing is stored and
 * no drawing is touched.
 */
#include "vexo/furniture/images/image_correction.h"

#include <cmath>

namespace vexo {
namespace {

AcGePoint3d midpoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

double correctionRatio(double numerator, double denominator) {
  return denominator == 0 ? 0 : numerator / denominator;
}

double correctionDirection(const AcGePoint3d& from, const AcGePoint3d& to) {
  return std::atan2(to.y - from.y, to.x - from.x);
}

// The turn from M->P to N->Q in degrees, as the two directions give it.
double correctionTurn(const AcGePoint3d& m, const AcGePoint3d& p, const AcGePoint3d& n,
            const AcGePoint3d& q) {
  return (correctionDirection(n, q) - correctionDirection(m, p)) * 180 / M_PI;
}

// One step of 360 is enough, as two atan2 results differ by at most 360 degrees: 350 becomes -10.
double correctionWrapped(double degrees) {
  if (degrees > 180) return degrees - 360;
  if (degrees < -180) return degrees + 360;
  return degrees;
}

}  // namespace

ImageCorrection TwoPointCorrection(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                   const AcGePoint3d& q1, const AcGePoint3d& q2) {
  const AcGePoint3d m = midpoint(p1, p2), n = midpoint(q1, q2);
  // The turn stays unwrapped here: from 170 to -170 degrees it is -340, the same rotation as 20.
  return {m, n, correctionRatio(n.distanceTo(q2), m.distanceTo(p2)), correctionTurn(m, p2, n, q2)};
}

ImageCorrection ThreePointCorrection(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                     const AcGePoint3d& p3, const AcGePoint3d& q1,
                                     const AcGePoint3d& q2) {
  const AcGePoint3d q3(q2.x, q1.y, 0);
  const AcGePoint3d m = midpoint(p1, p2), n = midpoint(q1, q2);
  const double s1 = correctionRatio(n.distanceTo(q2), m.distanceTo(p2));
  const double s2 = correctionRatio(n.distanceTo(q3), m.distanceTo(p3));
  // Wrapping must precede the mean: -359 and 1 are the same turn, yet their plain mean is -179.
  const double r1 = correctionWrapped(correctionTurn(m, p2, n, q2));
  const double r2 = correctionWrapped(correctionTurn(m, p3, n, q3));
  return {m, n, (s1 + s2) / 2, (r1 + r2) / 2};
}

}  // namespace vexo
