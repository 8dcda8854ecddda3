// B-spline basis by the triangular scheme of Cox and de Boor.
#include "host/ge/bspline_basis.h"

#include <algorithm>

namespace ge_detail {

int findSpan(int numCtrl, int degree, double u, const double* knots) {
  // The curve's parameters run from knots[degree] to knots[n + 1].
  int n = numCtrl - 1;
  if (u >= knots[n + 1]) {
    // At the end: the last span of non-zero length.
    int s = n;
    while (s > degree && knots[s] >= knots[s + 1]) --s;
    return s;
  }
  if (u <= knots[degree]) {
    // At or before the start, spans of zero length made by repeated knots are stepped over.
    int s = degree;
    while (s < n && knots[s + 1] <= knots[degree]) ++s;
    return s;
  }
  int lo = degree, hi = n + 1;
  // Throughout, knots[lo] <= u < knots[hi]. Degree 2 with knots 0 0 0 1 2 2 2 and u = 1 starts at
  // 2 and 4, tries 3 and ends on span 3.
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (u < knots[mid])
      hi = mid;
    else
      lo = mid;
  }
  return lo;
}

void basisDerivatives(int span, double u, int p, int numDeriv, const double* knots,
                      std::vector<std::vector<double>>& ders) {
  // Scratch kept between calls: evaluation runs this for every point.
  thread_local std::vector<double> nduFlat, left, right, aFlat;
  nduFlat.assign((p + 1) * (p + 1), 0.0);
  left.assign(p + 1, 0.0);
  right.assign(p + 1, 0.0);
  aFlat.assign(2 * (p + 1), 0.0);
  // On and above the diagonal, column j holds the function values of degree j; below it lie the
  // knot differences that the derivatives divide by.
  auto ndu = [&](int r, int c) -> double& { return nduFlat[r * (p + 1) + c]; };
  auto a = [&](int r, int c) -> double& { return aFlat[r * (p + 1) + c]; };
  ndu(0, 0) = 1;
  for (int j = 1; j <= p; ++j) {
    left[j] = u - knots[span + 1 - j];
    right[j] = knots[span + j] - u;
    double saved = 0;
    for (int r = 0; r < j; ++r) {
      ndu(j, r) = right[r + 1] + left[j - r];  // lower triangle: knot differences
      // Repeated knots can make the difference 0; the quotient then counts as 0.
      double temp = ndu(j, r) != 0 ? ndu(r, j - 1) / ndu(j, r) : 0;
      // Each function of the lower degree gives one share to r and carries the other to r + 1 in
      // saved. For degree 1 on a span from 0 to 1, u = 0.25 gives 0.75 and 0.25.
      ndu(r, j) = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    ndu(j, j) = saved;
  }
  ders.resize(numDeriv + 1);
  // Orders above the degree stay at these zeros, since the loops below stop at p.
  for (auto& row : ders) row.assign(p + 1, 0.0);
  for (int j = 0; j <= p; ++j) ders[0][j] = ndu(j, p);
  for (int r = 0; r <= p; ++r) {
    // The two rows of a take turns: s1 holds the coefficients of the previous order, s2 those
    // being formed.
    int s1 = 0, s2 = 1;
    a(0, 0) = 1;
    for (int k = 1; k <= numDeriv && k <= p; ++k) {
      double d = 0;
      int rk = r - k, pk = p - k;
      if (r >= k) {
        a(s2, 0) = ndu(pk + 1, rk) != 0 ? a(s1, 0) / ndu(pk + 1, rk) : 0;
        d = a(s2, 0) * ndu(rk, pk);
      }
      // These limits keep rk + j within 0 to pk, the functions that exist at the lower degree.
      int j1 = rk >= -1 ? 1 : -rk;
      int j2 = (r - 1 <= pk) ? k - 1 : p - r;
      for (int j = j1; j <= j2; ++j) {
        a(s2, j) = ndu(pk + 1, rk + j) != 0 ? (a(s1, j) - a(s1, j - 1)) / ndu(pk + 1, rk + j) : 0;
        d += a(s2, j) * ndu(rk + j, pk);
      }
      if (r <= pk) {
        a(s2, k) = ndu(pk + 1, r) != 0 ? -a(s1, k - 1) / ndu(pk + 1, r) : 0;
        d += a(s2, k) * ndu(r, pk);
      }
      ders[k][r] = d;
      std::swap(s1, s2);
    }
  }
  // Runs through p, p(p - 1) and so on: 3, 6, 6 for a cubic.
  int factor = p;
  for (int k = 1; k <= numDeriv && k <= p; ++k) {
    for (int j = 0; j <= p; ++j) ders[k][j] *= factor;
    factor *= p - k;
  }
}

}  // namespace ge_detail
