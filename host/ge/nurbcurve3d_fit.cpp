// Interpolation of fit points (and optional end tangents) by a non-rational B-spline:
// chord-length parameters, knots by averaging, a banded collocation system.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/ge/bspline_basis.h"
#include "host/ge/nurbcurve3d.h"

using namespace ge_detail;

namespace {

// A square system with non-zeros within `band` of the diagonal, solved without pivoting, which
// collocation matrices with end-derivative rows allow.
class BandSystem {
 public:
  BandSystem(int n, int band) : n_(n), band_(band), a_(n * (2 * band + 1), 0.0), rhs_(n) {}
  double& at(int r, int c) { return a_[r * (2 * band_ + 1) + (c - r + band_)]; }
  AcGeVector3d& rhs(int r) { return rhs_[r]; }

  bool solve(std::vector<AcGeVector3d>& x) {
    for (int c = 0; c < n_; ++c) {
      double pivot = at(c, c);
      if (std::fabs(pivot) < 1e-14) return false;
      for (int r = c + 1; r < std::min(n_, c + band_ + 1); ++r) {
        double f = at(r, c) / pivot;
        if (f == 0) continue;
        for (int k = c; k < std::min(n_, c + band_ + 1); ++k) at(r, k) -= f * at(c, k);
        rhs_[r] -= rhs_[c] * f;
      }
    }
    x.assign(n_, AcGeVector3d());
    for (int r = n_ - 1; r >= 0; --r) {
      AcGeVector3d s = rhs_[r];
      for (int k = r + 1; k < std::min(n_, r + band_ + 1); ++k) s -= x[k] * at(r, k);
      x[r] = s / at(r, r);
    }
    return true;
  }

 private:
  int n_, band_;
  std::vector<double> a_;
  std::vector<AcGeVector3d> rhs_;
};

struct Condition {
  double param;
  bool derivative;
  AcGeVector3d value;  // point relative to the first fit point, or the derivative
};

}  // namespace

void AcGeNurbCurve3d::interpolate(const AcGePoint3dArray& fitPoints,
                                  const AcGeVector3d* startTangent,
                                  const AcGeVector3d* endTangent) {
  fit_ = fitPoints;
  valid_ = false;
  ctrl_.setLogicalLength(0);
  knots_ = AcGeKnotVector();
  weights_.setLogicalLength(0);
  periodic_ = false;
  // Consecutive repeated points carry no shape and would make the system singular.
  AcGePoint3dArray pts;
  for (const AcGePoint3d& p : fitPoints)
    if (pts.isEmpty() || !pts.last().isEqualTo(p)) pts.append(p);
  if (pts.length() < 2) return;

  const AcGePoint3d origin = pts.first();
  std::vector<Condition> conds;
  double chord = 0;
  for (int k = 0; k < pts.length(); ++k) {
    // With chord-length parameters the speed is about 1, so tangents enter as unit vectors. The
    // end tangent's row goes before the last point's so that no pivot is zero.
    bool last = k + 1 == pts.length();
    if (last && endTangent)
      conds.push_back({chord + pts[k].distanceTo(pts[k - 1]), true, endTangent->normal()});
    if (k > 0) chord += pts[k].distanceTo(pts[k - 1]);
    conds.push_back({chord, false, pts[k] - origin});
    if (k == 0 && startTangent) conds.push_back({0, true, startTangent->normal()});
  }

  const int n = static_cast<int>(conds.size());
  const int p = std::min(3, n - 1);
  AcGeDoubleArray knots;
  for (int i = 0; i <= p; ++i) knots.append(0);
  for (int j = 1; j <= n - p - 1; ++j) {
    double sum = 0;
    for (int i = j; i < j + p; ++i) sum += conds[i].param;
    knots.append(sum / p);
  }
  for (int i = 0; i <= p; ++i) knots.append(chord);

  const int band = p + 2;
  BandSystem system(n, band);
  std::vector<std::vector<double>> ders;
  for (int r = 0; r < n; ++r) {
    int span = findSpan(n, p, conds[r].param, knots.asArrayPtr());
    basisDerivatives(span, conds[r].param, p, 1, knots.asArrayPtr(), ders);
    for (int j = 0; j <= p; ++j) {
      int c = span - p + j;
      if (std::abs(c - r) > band) return;  // averaged knots keep rows in the band
      system.at(r, c) = ders[conds[r].derivative ? 1 : 0][j];
    }
    system.rhs(r) = conds[r].value;
  }
  std::vector<AcGeVector3d> x;
  if (!system.solve(x)) return;
  AcGePoint3dArray cps;
  for (const AcGeVector3d& v : x) cps.append(origin + v);
  AcGePoint3dArray keepFit = fit_;
  define(p, AcGeKnotVector(knots), cps, AcGeDoubleArray(), false);
  fit_ = keepFit;
}
