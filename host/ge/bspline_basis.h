// B-spline basis functions and their derivatives (used by the spline sources only).
#pragma once

#include <vector>

namespace ge_detail {

// The span index s with knots[s] <= u < knots[s+1], clamped to [degree, numCtrl - 1].
int findSpan(int numCtrl, int degree, double u, const double* knots);

// ders[k][j] = k-th derivative of basis function span - degree + j at u, for k = 0..numDeriv.
void basisDerivatives(int span, double u, int degree, int numDeriv, const double* knots,
                      std::vector<std::vector<double>>& ders);

}  // namespace ge_detail
