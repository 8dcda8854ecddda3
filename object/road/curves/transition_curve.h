// A symmetric transition curve between two straight lines: clothoid, circular arc, clothoid.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"

namespace object {

// The curve elements of radius R and transition length Ls at a deflection alpha.
struct CurveElements {
  double R = 0, Ls = 0, A2 = 0, p = 0, q = 0;
  double alpha = 0, T = 0, L = 0, E = 0;
  int g = 1;  // +1 left turn, -1 right turn
};
CurveElements curveElements(double R, double Ls, double alpha, int g);

// The whole layout from the two picked lines (each from its first to its second point): the
// intersection point, the tangent points and the two clothoids' points. False when the lines are
// parallel.
struct CurveLayout {
  CurveElements e;
  AcGePoint3d ip, ts, st, sc, cs;
  std::vector<AcGePoint3d> spiral1, spiral2;  // from TS to SC and from ST to CS
};
bool layoutCurve(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1,
                 const AcGePoint3d& b2, double R, double Ls, CurveLayout& layout);

// The 1,001 points of a clothoid of length Ls and parameter A2 from the origin along +x, turning
// to the side s, moved to `at` and turned by `angle`; empty when A2 is 0.
std::vector<AcGePoint3d> clothoidPoints(double Ls, double A2, int s, const AcGePoint3d& at,
                                        double angle);

// The transition length of a design speed V for the radius R (rounded down to tens, at most R).
double transitionLength(double R, double V);

// The six label texts of the curve elements.
std::vector<CString> curveLabels(const CurveElements& e);

// A polyline through the points' x and y on the layer (elevation 0, width 0, linetype generation
// on): 1 when appended.
int M_MakePlineByPoints(const CString& layer, const std::vector<AcGePoint3d>& points);

}  // namespace object
