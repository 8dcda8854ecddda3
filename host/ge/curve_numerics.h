// Numerical helpers of the curve protocol, on any view with point(t), tangent(t) and
// eval2(t, point, first, second); used by the curve kinds' sources only.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "host/ge/boundblock3d.h"
#include "host/ge/gearrays.h"
#include "host/ge/interval.h"
#include "host/ge/plane.h"

namespace ge_detail {

// Adaptive five-point Gauss-Legendre quadrature.
template <class F>
double gauss5(const F& f, double a, double b) {
  static constexpr double x[5] = {0.0, 0.5384693101056831, -0.5384693101056831, 0.9061798459386640,
                                  -0.9061798459386640};
  static constexpr double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                  0.2369268850561891, 0.2369268850561891};
  double h = (b - a) / 2, m = (a + b) / 2, sum = 0;
  for (int i = 0; i < 5; ++i) sum += w[i] * f(m + h * x[i]);
  return sum * h;
}

template <class F>
double integrate(const F& f, double a, double b, double tol, int depth = 0) {
  double whole = gauss5(f, a, b);
  double m = (a + b) / 2;
  double halves = gauss5(f, a, m) + gauss5(f, m, b);
  if (depth >= 24 || std::fabs(whole - halves) <= tol * std::max(1.0, std::fabs(halves)))
    return halves;
  return integrate(f, a, m, tol / 2, depth + 1) + integrate(f, m, b, tol / 2, depth + 1);
}

template <class View>
double integrateSpeed(const View& view, double a, double b, double tol) {
  return integrate([&](double t) { return view.tangent(t).length(); }, a, b, tol);
}

// Twice the signed area swept from origin, in the plane of u and v.
template <class View>
double integrateSweep(const View& view, const AcGePoint3d& origin, const AcGeVector3d& u,
                      const AcGeVector3d& v, double a, double b) {
  return integrate(
      [&](double t) {
        AcGeVector3d r = view.point(t) - origin, d = view.tangent(t);
        return r.dotProduct(u) * d.dotProduct(v) - r.dotProduct(v) * d.dotProduct(u);
      },
      a, b, 1e-12);
}

// Parameters from lo to hi: each piece between breaks split into n even steps.
inline void gridParams(double lo, double hi, const AcGeDoubleArray& breaks, int n,
                       AcGeDoubleArray& out) {
  out.setLogicalLength(0);
  AcGeDoubleArray ends;
  ends.append(lo);
  for (double b : breaks)
    if (b > lo && b < hi) ends.append(b);
  ends.append(hi);
  out.append(lo);
  for (int i = 0; i + 1 < ends.length(); ++i)
    for (int k = 1; k <= n; ++k)
      out.append(k == n ? ends[i + 1] : ends[i] + (ends[i + 1] - ends[i]) * k / n);
}

// Minimises f over [a, b] by golden section.
template <class F>
double goldenMin(const F& f, double a, double b, int iterations = 60) {
  const double g = (std::sqrt(5.0) - 1) / 2;
  double c = b - g * (b - a), d = a + g * (b - a);
  double fc = f(c), fd = f(d);
  for (int i = 0; i < iterations && b - a > 1e-15 * std::max(1.0, std::fabs(a)); ++i) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - g * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + g * (b - a);
      fd = f(d);
    }
  }
  return fc < fd ? c : d;
}

// The parameter of the curve point nearest p: golden section and Newton polish about every sample
// nearer than its neighbours (a closed curve's first and last samples tie, and the nearest point
// may lie beside either).
template <class View>
double closestParam(const View& view, const AcGePoint3d& p, double lo, double hi,
                    const AcGeDoubleArray& breaks, int perPiece) {
  AcGeDoubleArray ts;
  gridParams(lo, hi, breaks, perPiece, ts);
  auto dist2 = [&](double t) { return (view.point(t) - p).lengthSqrd(); };
  std::vector<double> d(ts.length());
  for (int i = 0; i < ts.length(); ++i) d[i] = dist2(ts[i]);
  auto polish = [&](int at) {
    double a = ts[std::max(0, at - 1)], b = ts[std::min(ts.length() - 1, at + 1)];
    double t = goldenMin(dist2, a, b);
    for (int i = 0; i < 8; ++i) {
      AcGePoint3d c;
      AcGeVector3d d1, d2;
      view.eval2(t, c, d1, d2);
      AcGeVector3d r = c - p;
      double g = r.dotProduct(d1), dg = d1.dotProduct(d1) + r.dotProduct(d2);
      if (dg <= 0) break;
      double next = std::clamp(t - g / dg, a, b);
      if (dist2(next) > dist2(t)) break;
      if (next == t) break;
      t = next;
    }
    return dist2(t) <= d[at] ? t : ts[at];
  };
  double best = ts[0], bestD = std::numeric_limits<double>::infinity();
  const int n = ts.length();
  for (int i = 0; i < n; ++i) {
    if ((i > 0 && d[i - 1] < d[i]) || (i + 1 < n && d[i + 1] < d[i])) continue;
    double t = polish(i), dt = dist2(t);
    if (dt < bestD) {
      bestD = dt;
      best = t;
    }
  }
  return best;
}

// The nearest pair of samples between two curves.
template <class ViewA, class ViewB>
void closestParams(const ViewA& a, const AcGeInterval& ia, const AcGeDoubleArray& breaksA, int perA,
                   const ViewB& b, const AcGeInterval& ib, const AcGeDoubleArray& breaksB, int perB,
                   double& s, double& t) {
  AcGeDoubleArray ts, us;
  gridParams(ia.lowerBound(), ia.upperBound(), breaksA, perA, ts);
  gridParams(ib.lowerBound(), ib.upperBound(), breaksB, perB, us);
  AcGePoint3dArray pb;
  for (double u : us) pb.append(b.point(u));
  double best = std::numeric_limits<double>::infinity();
  s = ts[0];
  t = us[0];
  for (double ta : ts) {
    AcGePoint3d pa = a.point(ta);
    for (int j = 0; j < pb.length(); ++j) {
      double d = (pb[j] - pa).lengthSqrd();
      if (d < best) {
        best = d;
        s = ta;
        t = us[j];
      }
    }
  }
}

// Gauss-Newton on the gap a(s) - b(t) from a starting pair, kept within both ranges: quadratic
// at crossings, and towards the nearest pair elsewhere.
template <class ViewA, class ViewB>
void refinePair(const ViewA& a, const AcGeInterval& ia, const ViewB& b, const AcGeInterval& ib,
                double& s, double& t) {
  double gap = (a.point(s) - b.point(t)).length();
  for (int iter = 0; iter < 30 && gap > 0; ++iter) {
    AcGeVector3d F = a.point(s) - b.point(t), A = a.tangent(s), B = -b.tangent(t);
    double aa = A.dotProduct(A), ab = A.dotProduct(B), bb = B.dotProduct(B);
    double fa = -A.dotProduct(F), fb = -B.dotProduct(F);
    double det = aa * bb - ab * ab;
    if (std::fabs(det) <= 1e-30 * std::max(1.0, aa * bb)) break;
    double ns = std::clamp(s + (fa * bb - fb * ab) / det, ia.lowerBound(), ia.upperBound());
    double nt = std::clamp(t + (aa * fb - ab * fa) / det, ib.lowerBound(), ib.upperBound());
    double ngap = (a.point(ns) - b.point(nt)).length();
    if (!(ngap < gap)) break;
    s = ns;
    t = nt;
    gap = ngap;
  }
}

// Appends parameters after a up to b so that chords stay within eps of the curve; eps <= 0
// gives minSegments even steps.
template <class View>
void sampleChordsIn(const View& view, double t0, const AcGePoint3d& p0, double t1,
                    const AcGePoint3d& p1, double eps, int depth, AcGeDoubleArray& params) {
  double tm = (t0 + t1) / 2;
  AcGePoint3d pm = view.point(tm);
  AcGeVector3d chord = p1 - p0;
  double len = chord.length();
  AcGeVector3d off = pm - p0;
  double dev = len > 0 ? off.crossProduct(chord).length() / len : off.length();
  if (eps > 0 && dev > eps && depth < 20) {
    sampleChordsIn(view, t0, p0, tm, pm, eps, depth + 1, params);
    sampleChordsIn(view, tm, pm, t1, p1, eps, depth + 1, params);
    return;
  }
  params.append(t1);
}

template <class View>
void sampleByChord(const View& view, double a, double b, double eps, int minSegments,
                   AcGeDoubleArray& params) {
  int n = std::max(1, minSegments);
  double t0 = a;
  AcGePoint3d p0 = view.point(a);
  for (int k = 1; k <= n; ++k) {
    double t1 = k == n ? b : a + (b - a) * k / n;
    AcGePoint3d p1 = view.point(t1);
    sampleChordsIn(view, t0, p0, t1, p1, eps, 0, params);
    t0 = t1;
    p0 = p1;
  }
}

// Grows box by the curve between a and b: samples, then each coordinate's extremes refined.
template <class View>
void extendByExtremes(const View& view, double a, double b, int n, AcGeBoundBlock3d& box) {
  n = std::max(n, 2);
  AcGeDoubleArray ts;
  AcGePoint3dArray ps;
  for (int k = 0; k <= n; ++k) {
    double t = k == n ? b : a + (b - a) * k / n;
    ts.append(t);
    ps.append(view.point(t));
    box.extend(ps.last());
  }
  for (int axis = 0; axis < 3; ++axis)
    for (int k = 1; k < n; ++k)
      for (double sign : {1.0, -1.0}) {
        double c = sign * ps[k][axis], before = sign * ps[k - 1][axis],
               after = sign * ps[k + 1][axis];
        // A peak among the samples; a flat run (a curve in a coordinate plane) has nothing to
        // refine.
        if (c >= before && c >= after && (c > before || c > after)) {
          double t = goldenMin([&](double u) { return -sign * view.point(u)[axis]; }, ts[k - 1],
                               ts[k + 1]);
          box.extend(view.point(t));
        }
      }
}

// A plane holding every point within tolerance (scaled to the coordinates' size); false when none.
inline bool planeOfPoints(const AcGePoint3dArray& pts, AcGePlane& plane, const AcGeTol& tol) {
  if (pts.isEmpty()) return false;
  const AcGePoint3d& p0 = pts[0];
  double size = 0;
  for (const AcGePoint3d& p : pts)
    size = std::max({size, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
  double eps = std::max(tol.equalPoint(), 4e-15 * size);
  int far = 0;
  for (int i = 1; i < pts.length(); ++i)
    if ((pts[i] - p0).lengthSqrd() > (pts[far] - p0).lengthSqrd()) far = i;
  AcGeVector3d axis = pts[far] - p0;
  if (axis.length() <= eps) {
    plane = AcGePlane(p0, AcGeVector3d::kZAxis);
    return true;
  }
  AcGeVector3d best;
  for (const AcGePoint3d& p : pts) {
    AcGeVector3d c = axis.crossProduct(p - p0);
    if (c.lengthSqrd() > best.lengthSqrd()) best = c;
  }
  if (best.length() / axis.length() <= eps) {
    AcGeVector3d n = axis.z == 0 ? AcGeVector3d::kZAxis : axis.perpVector();
    plane = AcGePlane(p0, n);
    return true;
  }
  plane = AcGePlane(p0, best);
  for (const AcGePoint3d& p : pts)
    if (plane.distanceTo(p) > eps) return false;
  return true;
}

}  // namespace ge_detail
