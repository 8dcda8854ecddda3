// Curve-curve intersections.
#include "host/ge/curvecurveint3d.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/ge/circarc3d.h"
#include "host/ge/compositecurve3d.h"
#include "host/ge/line3d.h"
#include "host/ge/polyline3d.h"

namespace {

// Finds where two curves meet and keeps the hits sorted by parameter on the first curve. Without a
// plane normal, composites and polylines are broken into pieces, whose pairs go through the same
// constructor again; pairs of lines and arcs use closed formulas, and other pairs a search that
// samples both curves, seeds from nearby chords and refines by Gauss-Newton. With a normal, that
// search runs at once on both curves flattened along it. Each route fills hits_.
bool isLinear(const AcGeCurve3d& c) { return c.isKindOf(AcGe::kLinearEnt3d); }
// Matches the exact type, not a kind as above; closedForm relies on it when it casts to
// AcGeCircArc3d.
bool isArc(const AcGeCurve3d& c) { return c.type() == AcGe::kCircArc3d; }

// A bounded stand-in for an unbounded line: the part that spans the other curve's extents.
std::unique_ptr<AcGeCurve3d> boundedPart(const AcGeCurve3d& curve, const AcGeBoundBlock3d& around) {
  AcGeInterval range = curve.interval();
  if (range.isBounded()) return std::unique_ptr<AcGeCurve3d>(curve.copy());
  AcGePoint3d lo = around.minPoint(), hi = around.maxPoint();
  double margin = lo.distanceTo(hi) + 1;
  double tmin = range.isBoundedBelow() ? range.lowerBound() : INFINITY;
  double tmax = range.isBoundedAbove() ? range.upperBound() : -INFINITY;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of corner pick high or low per axis: corner 5 (binary 101) is hi.x, lo.y,
    // hi.z.
    AcGePoint3d p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                  (corner & 4) ? hi.z : lo.z);
    // The cast holds because lines and rays are the curves with an unbounded range; bounded ones
    // have already returned as copies.
    double t = static_cast<const AcGeLinearEnt3d&>(curve).paramOf(p);
    tmin = std::min(tmin, t);
    tmax = std::max(tmax, t);
  }
  AcGePoint3d a = curve.evalPoint(tmin), b = curve.evalPoint(tmax);
  AcGeVector3d d = (b - a).normal();
  if (!range.isBoundedBelow()) a -= d * margin;
  if (!range.isBoundedAbove()) b += d * margin;
  return std::make_unique<AcGeLineSeg3d>(a, b);
}

// Evaluates a curve, optionally flattened along a direction onto the plane through origin.
struct Flattened {
  const AcGeCurve3d& curve;
  const AcGeVector3d* n;
  AcGePoint3d origin;

  AcGeVector3d point(double t) const { return flatten(curve.evalPoint(t) - origin); }
  AcGeVector3d tangent(double t) const {
    AcGePoint3d p;
    AcGeVector3d d[2];
    curve.evaluate(t, 1, p, d);
    return flatten(d[0]);
  }
  // Removes the part of v along n, which must have unit length: with n = (0,0,1), (3,4,5) becomes
  // (3,4,0). A null n leaves v whole, so one search serves both the spatial and the flattened
  // case.
  AcGeVector3d flatten(const AcGeVector3d& v) const { return n ? v - *n * v.dotProduct(*n) : v; }
};

// A smooth piece of a joined curve and where its parameters sit on the whole.
struct Piece {
  std::unique_ptr<AcGeCurve3d> owned;
  const AcGeCurve3d* curve;
  double offset;  // whole parameter = offset + piece parameter (polyline segments) ...
  int index;      // ... or, for a composite, its own mapping of piece index
};

// The pieces of a composite or polyline; false for a curve of one piece.
bool splitIntoPieces(const AcGeCurve3d& c, std::vector<Piece>& out) {
  if (c.type() == AcGe::kCompositeCrv3d) {
    AcArray<AcGeCurve3d*> list;
    static_cast<const AcGeCompositeCurve3d&>(c).getCurveList(list);
    // Composite pieces are borrowed from the list, so owned stays null; index i is what later
    // selects localToGlobalParam.
    for (int i = 0; i < list.length(); ++i) out.push_back({nullptr, list[i], 0, i});
    return true;
  }
  if (c.type() == AcGe::kPolyline3d) {
    const auto& poly = static_cast<const AcGePolyline3d&>(c);
    for (int i = 0; i + 1 < poly.numFitPoints(); ++i) {
      auto seg = std::make_unique<AcGeLineSeg3d>(poly.fitPointAt(i), poly.fitPointAt(i + 1));
      const AcGeCurve3d* raw = seg.get();
      // The raw pointer is taken before the move empties seg, and stays valid when the vector
      // grows because the segment itself does not move.
      out.push_back({std::move(seg), raw, static_cast<double>(i), -1});
    }
    return true;
  }
  out.push_back({nullptr, &c, 0, -1});
  return false;
}

// Turns a piece's parameter into one on the whole curve: 0.25 on polyline segment 2 gives 2.25. An
// unsplit curve has offset 0 and keeps its parameter.
double wholeParam(const AcGeCurve3d& whole, const Piece& piece, double param) {
  if (piece.index >= 0)
    return static_cast<const AcGeCompositeCurve3d&>(whole).localToGlobalParam(param, piece.index);
  return piece.offset + param;
}

}  // namespace

bool AcGeCurveCurveInt3d::byPieces(const AcGeCurve3d& c1, const AcGeCurve3d& c2,
                                   const AcGeTol& tol) {
  // These vectors own the polyline segments, while curves1 and curves2 hold bare pointers to them,
  // so they must outlive the pair loop.
  std::vector<Piece> p1, p2;
  bool split1 = splitIntoPieces(c1, p1), split2 = splitIntoPieces(c2, p2);
  if (!split1 && !split2) return false;
  std::vector<const AcGeCurve3d*> curves1, curves2;
  for (const Piece& a : p1) curves1.push_back(a.curve);
  for (const Piece& b : p2) curves2.push_back(b.curve);
  forEachPairOfMeetingBoxes(curves1, curves2, tol, [&](std::size_t i, std::size_t j) {
    const Piece &a = p1[i], &b = p2[j];
    // Constructing a part runs the whole choice of method again, so a composite holding a polyline
    // is split one level further each time.
    AcGeCurveCurveInt3d part(*a.curve, *b.curve, tol);
    for (int k = 0; k < part.numIntPoints(); ++k) {
      double s, t;
      part.getIntParams(k, s, t);
      AcGePoint3d p = part.intPoint(k);
      // A crossing at a joint is found by both pieces that meet there.
      double same = std::max(10 * tol.equalPoint(), 4e-15 * p.asVector().length());
      bool seen = std::any_of(hits_.begin(), hits_.end(),
                              [&](const Hit& h) { return (h.onCurve1 - p).length() <= same; });
      if (!seen)
        hits_.push_back({wholeParam(c1, a, s), wholeParam(c2, b, t), p, part.pointOnCurve2(k)});
    }
  });
  std::sort(hits_.begin(), hits_.end(),
            [](const Hit& x, const Hit& y) { return x.param1 < y.param1; });
  // True means the pair was handled, even with no hits; the constructor then tries no other
  // method.
  return true;
}

AcGeCurveCurveInt3d::AcGeCurveCurveInt3d(const AcGeCurve3d& curve1, const AcGeCurve3d& curve2,
                                         const AcGeTol& tol) {
  if (byPieces(curve1, curve2, tol)) return;
  if ((isLinear(curve1) || isArc(curve1)) && (isLinear(curve2) || isArc(curve2))) {
    closedForm(curve1, curve2, tol);
    return;
  }
  bySubdivision(curve1, curve2, nullptr, tol);
}

AcGeCurveCurveInt3d::AcGeCurveCurveInt3d(const AcGeCurve3d& curve1, const AcGeCurve3d& curve2,
                                         const AcGeVector3d& planeNormal, const AcGeTol& tol) {
  // A zero normal gives no direction to flatten along, so the result is left without hits.
  AcGeVector3d n = planeNormal.normal();
  if (n.isZeroLength()) return;
  bySubdivision(curve1, curve2, &n, tol);
}

void AcGeCurveCurveInt3d::add(const AcGeCurve3d& c1, const AcGeCurve3d& c2, const AcGePoint3d& p,
                              const AcGeTol& tol) {
  // One point serves both curves here, and each parameter is recovered from it by paramOf; the
  // caller therefore need not care which curve was the arc.
  hits_.push_back({c1.paramOf(p, tol), c2.paramOf(p, tol), p, p});
}

void AcGeCurveCurveInt3d::closedForm(const AcGeCurve3d& c1, const AcGeCurve3d& c2,
                                     const AcGeTol& tol) {
  AcGePoint3d p, q;
  // Stays 0 when nothing meets; p is read only for n > 0 and q only for n > 1.
  int n = 0;
  if (isLinear(c1) && isLinear(c2)) {
    if (static_cast<const AcGeLinearEnt3d&>(c1).intersectWith(
            static_cast<const AcGeLinearEnt3d&>(c2), p, tol))
      n = 1;
  } else if (isArc(c1) && isArc(c2)) {
    static_cast<const AcGeCircArc3d&>(c1).intersectWith(static_cast<const AcGeCircArc3d&>(c2), n, p,
                                                        q, tol);
  } else {
    const auto& arc = static_cast<const AcGeCircArc3d&>(isArc(c1) ? c1 : c2);
    const auto& line = static_cast<const AcGeLinearEnt3d&>(isArc(c1) ? c2 : c1);
    arc.intersectWith(line, n, p, q, tol);
  }
  if (n > 0) add(c1, c2, p, tol);
  if (n > 1) add(c1, c2, q, tol);
  std::sort(hits_.begin(), hits_.end(),
            [](const Hit& a, const Hit& b) { return a.param1 < b.param1; });
}

void AcGeCurveCurveInt3d::bySubdivision(const AcGeCurve3d& curve1, const AcGeCurve3d& curve2,
                                        const AcGeVector3d* direction, const AcGeTol& tol) {
  AcGeBoundBlock3d box1 = curve1.boundBlock(), box2 = curve2.boundBlock();
  std::unique_ptr<AcGeCurve3d> c1 = boundedPart(curve1, box2.isEmpty() ? box1 : box2);
  // Must follow the bounding of curve1: when box1 is empty, the box of the already bounded c1
  // takes its place.
  std::unique_ptr<AcGeCurve3d> c2 = boundedPart(curve2, box1.isEmpty() ? c1->boundBlock() : box1);
  AcGeBoundBlock3d all = c1->boundBlock();
  all.extend(c2->boundBlock());
  double size = all.minPoint().distanceTo(all.maxPoint());
  // Keeps eps above zero, since getSamplePoints would otherwise switch to a few even steps.
  if (size == 0) size = 1;
  double scale = std::max({std::fabs(all.minPoint().x), std::fabs(all.minPoint().y),
                           std::fabs(all.minPoint().z), std::fabs(all.maxPoint().x),
                           std::fabs(all.maxPoint().y), std::fabs(all.maxPoint().z)});
  // What two evaluated points can agree to: the tolerance, or a few units of the last place.
  const double accept = std::max(tol.equalPoint(), 8e-16 * scale);

  AcGePoint3d origin;
  c1->hasStartPoint(origin);
  // Both views must share one origin, or their flattened points could not be subtracted. They
  // refer to c1 and c2 without owning them.
  Flattened f1{*c1, direction, origin}, f2{*c2, direction, origin};
  double eps = size * 1e-3;
  AcGePoint3dArray pts1, pts2;
  AcGeDoubleArray ts1, ts2;
  AcGeInterval i1 = c1->interval(), i2 = c2->interval();
  c1->getSamplePoints(i1.lowerBound(), i1.upperBound(), eps, pts1, ts1);
  c2->getSamplePoints(i2.lowerBound(), i2.upperBound(), eps, pts2, ts2);
  std::vector<AcGeVector3d> v1, v2;
  for (const AcGePoint3d& p : pts1) v1.push_back(f1.flatten(p - origin));
  for (const AcGePoint3d& p : pts2) v2.push_back(f2.flatten(p - origin));

  auto overlap = [&](int i, int j) {
    // Each curve may stray eps from its chord, hence twice eps: at size 100 eps is 0.1, and chord
    // boxes 0.15 apart are still searched.
    double slack = 2 * eps + accept;
    for (int k = 0; k < 3; ++k) {
      double lo1 = std::min(v1[i][k], v1[i + 1][k]), hi1 = std::max(v1[i][k], v1[i + 1][k]);
      double lo2 = std::min(v2[j][k], v2[j + 1][k]), hi2 = std::max(v2[j][k], v2[j + 1][k]);
      if (lo1 > hi2 + slack || lo2 > hi1 + slack) return false;
    }
    return true;
  };

  for (int i = 0; i + 1 < static_cast<int>(v1.size()); ++i)
    for (int j = 0; j + 1 < static_cast<int>(v2.size()); ++j) {
      if (!overlap(i, j)) continue;
      // Seed from the nearest points of the two chords, then Gauss-Newton on f1(s) - f2(t).
      AcGeVector3d d1 = v1[i + 1] - v1[i], d2 = v2[j + 1] - v2[j], r = v1[i] - v2[j];
      double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2);
      double dd = d1.dotProduct(r), e = d2.dotProduct(r), den = a * c - b * b;
      // Nearest points of the two chords' lines, clamped to the chords. For (0,0,0)-(2,0,0) and
      // (1,-1,0)-(1,3,0), a = 4, b = 0, c = 16, dd = -2, e = 4, giving u = 0.5 and w = 0.25, both
      // at (1,0,0). Nearly parallel chords make den vanish and start from their middles.
      double u = den > 1e-30 * a * c ? std::clamp((b * e - c * dd) / den, 0.0, 1.0) : 0.5;
      double w = den > 1e-30 * a * c ? std::clamp((a * e - b * dd) / den, 0.0, 1.0) : 0.5;
      double s = ts1[i] + u * (ts1[i + 1] - ts1[i]), t = ts2[j] + w * (ts2[j + 1] - ts2[j]);
      double gap = INFINITY;
      for (int iter = 0; iter < 40; ++iter) {
        AcGeVector3d F = f1.point(s) - f2.point(t);
        gap = F.length();
        if (gap <= accept * 0.01) break;
        // B is negated because the gap F falls by curve 2's tangent as t grows; ds and dt then
        // solve the 2 by 2 normal equations for F + A ds + B dt = 0.
        AcGeVector3d A = f1.tangent(s), B = -f2.tangent(t);
        double aa = A.dotProduct(A), ab = A.dotProduct(B), bb = B.dotProduct(B);
        double fa = -A.dotProduct(F), fb = -B.dotProduct(F);
        double det = aa * bb - ab * ab;
        // Parallel tangents or a vanishing one leave no unique step; the current pair is kept and
        // judged by the gap test below.
        if (std::fabs(det) <= 1e-30 * std::max(1.0, aa * bb)) break;
        double ds = (fa * bb - fb * ab) / det, dt = (aa * fb - ab * fa) / det;
        double ns = std::clamp(s + ds, i1.lowerBound(), i1.upperBound());
        double nt = std::clamp(t + dt, i2.lowerBound(), i2.upperBound());
        // Clamping at the ends can cancel the whole step, after which further rounds would repeat
        // it.
        if (ns == s && nt == t) break;
        s = ns;
        t = nt;
      }
      // Measured afresh because the last round may have moved s and t after gap was taken.
      gap = (f1.point(s) - f2.point(t)).length();
      if (gap > accept) continue;
      AcGePoint3d p1 = c1->evalPoint(s), p2 = c2->evalPoint(t);
      // Neighbouring chord pairs often converge on one crossing. The comparison is flattened too,
      // so hits differing only along the direction count as one.
      bool seen = std::any_of(hits_.begin(), hits_.end(), [&](const Hit& h) {
        return (f1.flatten(h.onCurve1 - p1)).length() <= 10 * accept;
      });
      // Stores the unflattened points, which may lie apart along the direction.
      if (!seen) hits_.push_back({s, t, p1, p2});
    }
  // Parameters on the original curves (a bounded stand-in of a line keeps its own parameters).
  for (Hit& h : hits_) {
    if (!curve1.interval().isBounded()) h.param1 = curve1.paramOf(h.onCurve1, tol);
    if (!curve2.interval().isBounded()) h.param2 = curve2.paramOf(h.onCurve2, tol);
  }
  // Sorted only after the parameters are remapped, since param1 is the key.
  std::sort(hits_.begin(), hits_.end(),
            [](const Hit& a, const Hit& b) { return a.param1 < b.param1; });
}
