// The texts of a circular curve's elements and the chainage marks of a straight route segment.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"

namespace text {

// "I=", "T=", "R=", "L=", "E=" of the curve of radius R and half central angle h (radians).
struct CurveElements {
  CString I, T, R, L, E;
};
CurveElements curveElements(double radius, double halfAngle);

// "k+rest": "1+250", "0+020", or with two decimals when rest is no whole number ("0+20.50").
CString chainageText(double chainage);

struct ChainageMark {
  AcGePoint3d at;
  double chainage;
};
// The marks from a to b with the running chainage c0 and interval s: a, each whole multiple of s
// beyond c0 short of the end, and b. c1 is the chainage at b.
std::vector<ChainageMark> straightSegmentMarks(const AcGePoint3d& a, const AcGePoint3d& b,
                                               double c0, double interval, double& c1);

}  // namespace text
