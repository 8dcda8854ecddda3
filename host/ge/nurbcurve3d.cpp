// Rational B-spline curves of space: definition data, evaluation, knot insertion and trimming.
#include "host/ge/nurbcurve3d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/bspline_basis.h"
#include "host/ge/ellipse3d.h"
#include "host/ge/line3d.h"

using namespace ge_detail;

// Keeps a curve as degree, knots, control points and, if rational, weights, plus optional fit
// points and tangents. Definition data enters through define, which either accepts the whole set
// or leaves an empty, invalid curve; fit points enter through interpolate. Knot insertion,
// trimming and straight closing build new arrays and pass them through define again, so the count
// and order rules are rechecked. Evaluation reads the same members and treats an invalid curve as
// the single point at the origin.
AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots,
                                 const AcGePoint3dArray& controlPoints, bool isPeriodic) {
  define(degree, knots, controlPoints, AcGeDoubleArray(), isPeriodic);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots,
                                 const AcGePoint3dArray& controlPoints,
                                 const AcGeDoubleArray& weights, bool isPeriodic) {
  define(degree, knots, controlPoints, weights, isPeriodic);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints,
                                 const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
                                 bool startTangentDefined, bool endTangentDefined,
                                 const AcGeTol& fitTolerance) {
  fitTol_ = fitTolerance;
  // A zero vector gives no direction, so the tangent then counts as undefined, and interpolate
  // receives a null pointer for it.
  startTangentDefined_ = startTangentDefined && !startTangent.isZeroLength();
  endTangentDefined_ = endTangentDefined && !endTangent.isZeroLength();
  startTangent_ = startTangentDefined_ ? startTangent : AcGeVector3d();
  endTangent_ = endTangentDefined_ ? endTangent : AcGeVector3d();
  interpolate(fitPoints, startTangentDefined_ ? &startTangent_ : nullptr,
              endTangentDefined_ ? &endTangent_ : nullptr);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeTol& fitTolerance) {
  fitTol_ = fitTolerance;
  interpolate(fitPoints, nullptr, nullptr);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGeLineSeg3d& line) {
  define(1, AcGeKnotVector({0, 0, 1, 1}), AcGePoint3dArray{line.startPoint(), line.endPoint()},
         AcGeDoubleArray(), false);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGeEllipArc3d& e) {
  // Rational quadratic pieces of at most a quarter turn, built on the unit circle and then carried
  // onto the ellipse's axes (weights survive affine maps).
  double sweep = e.endAng() - e.startAng();
  // Subtracting 1e-12 keeps rounding from adding a piece: a full turn gives 4, not 5, even if the
  // quotient lands just above 4. A zero sweep still gives one piece, but its knots are all equal
  // and define rejects them.
  int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (M_PI / 2) - 1e-12)));
  double step = sweep / pieces, w = std::cos(step / 2);
  AcGeVector3d u = e.majorAxis() * e.majorRadius(), v = e.minorAxis() * e.minorRadius();
  auto onEllipse = [&](double x, double y) { return e.center() + u * x + v * y; };
  AcGePoint3dArray cps;
  // The parameter runs over the arc's angles, yet between the ends and the middle of a piece it is
  // not exactly the angle. Three quarter turns give 3 pieces, 7 control points and 10 knots.
  AcGeDoubleArray weights, knots{e.startAng(), e.startAng(), e.startAng()};
  for (int i = 0; i < pieces; ++i) {
    double a0 = e.startAng() + step * i, mid = a0 + step / 2, a1 = a0 + step;
    // Later pieces begin at the end point of the piece before, so only the first one adds its
    // start.
    if (i == 0) {
      cps.append(onEllipse(std::cos(a0), std::sin(a0)));
      weights.append(1);
    }
    // The middle control point is where the end tangents meet, at distance 1 / w from the center
    // of the unit circle. For a quarter turn w is about 0.7071 and the distance about 1.4142.
    cps.append(onEllipse(std::cos(mid) / w, std::sin(mid) / w));
    weights.append(w);
    cps.append(onEllipse(std::cos(a1), std::sin(a1)));
    weights.append(1);
    knots.append(a1);
    knots.append(a1);
  }
  knots.append(e.endAng());
  define(2, AcGeKnotVector(knots), cps, weights, false);
}

void AcGeNurbCurve3d::define(int degree, const AcGeKnotVector& knots,
                             const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& weights,
                             bool isPeriodic) {
  int n = controlPoints.length();
  // The knot count must be control points + degree + 1: degree 2 with 3 points takes 6 knots.
  // Weights are either absent or one for each point.
  bool ok = degree >= 1 && n > degree && knots.length() == n + degree + 1 &&
            (weights.isEmpty() || weights.length() == n);
  for (int i = 0; ok && i + 1 < knots.length(); ++i) ok = knots[i] <= knots[i + 1];
  for (int i = 0; ok && i < weights.length(); ++i) ok = weights[i] > 0;
  // These two knots bound the parameter range, which must not be empty.
  ok = ok && knots[degree] < knots[n];
  valid_ = ok;
  if (!ok) {
    degree_ = 0;
    knots_ = AcGeKnotVector();
    ctrl_.setLogicalLength(0);
    weights_.setLogicalLength(0);
    return;
  }
  degree_ = degree;
  knots_ = knots;
  ctrl_ = controlPoints;
  weights_.setLogicalLength(0);
  // All weights 1 is the polynomial case.
  for (double w : weights)
    if (w != 1.0) {
      weights_ = weights;
      break;
    }
  periodic_ = isPeriodic;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::setControlPointAt(int i, const AcGePoint3d& p) {
  ctrl_[i] = p;
  return *this;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::setWeightAt(int i, double weight) {
  // A polynomial curve stores no weights, so the array is filled with 1 before one entry changes.
  // The new weight must be positive, as define requires of all weights.
  if (!isRational()) {
    weights_.setLogicalLength(ctrl_.length());
    weights_.setAll(1.0);
  }
  weights_[i] = weight;
  return *this;
}

void AcGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        AcGeKnotVector& knots, AcGePoint3dArray& controlPoints,
                                        AcGeDoubleArray& weights) const {
  degree = degree_;
  rational = isRational();
  periodic = periodic_;
  knots = knots_;
  controlPoints = ctrl_;
  weights = weights_;
}

void AcGeNurbCurve3d::getInterval(AcGeInterval& interval) const {
  if (!valid_) {
    interval.set(0, 0);
    return;
  }
  // Only between these knots are degree + 1 basis functions available throughout. Degree 2 with 4
  // points and knots 0 0 0 1 2 2 2 gives [knots[2], knots[4]] = [0, 2].
  interval.set(knots_[degree_], knots_[ctrl_.length()]);
}

void AcGeNurbCurve3d::getBreakParams(AcGeDoubleArray& params) const {
  params.setLogicalLength(0);
  if (!valid_) return;
  AcGeDoubleArray distinct;
  knots_.getDistinctKnots(distinct);
  // Unclamped curves have knots outside the range, and these are left out: degree 2 with knots 0 1
  // 2 3 4 5 yields 2 and 3.
  AcGeInterval range = interval();
  for (double k : distinct)
    if (k >= range.lowerBound() && k <= range.upperBound()) params.append(k);
}

void AcGeNurbCurve3d::evaluate(double param, int numDeriv, AcGePoint3d& point,
                               AcGeVector3d* derivatives) const {
  for (int k = 0; k < numDeriv; ++k) derivatives[k] = AcGeVector3d();
  if (!valid_) {
    point = AcGePoint3d();
    return;
  }
  const int n = ctrl_.length(), p = degree_;
  const double* u = knots_.getPtr().asArrayPtr();
  // A parameter outside the range gives the nearest end of the curve; there is no extrapolation or
  // periodic wrapping.
  param = std::clamp(param, u[p], u[n]);
  int span = findSpan(n, p, param, u);
  thread_local std::vector<std::vector<double>> N;
  basisDerivatives(span, param, p, numDeriv, u, N);
  // Weighted sums about the first control point of the span keep large coordinates exact.
  const AcGePoint3d origin = ctrl_[span - p];
  // Room for the value and two derivatives, so numDeriv must not exceed 2.
  AcGeVector3d A[3];
  double W[3] = {0, 0, 0};
  for (int k = 0; k <= numDeriv; ++k)
    for (int j = 0; j <= p; ++j) {
      int i = span - p + j;
      double w = weightAt(i);
      A[k] += (ctrl_[i] - origin) * (N[k][j] * w);
      W[k] += N[k][j] * w;
    }
  // Quotient rule for C = A / W: C' = (A' - C W') / W and C'' = (A'' - 2 W' C' - C W'') / W. The
  // shift by origin is a constant, so only the point needs it added back.
  AcGeVector3d c0 = A[0] / W[0];
  point = origin + c0;
  if (numDeriv > 0) derivatives[0] = (A[1] - c0 * W[1]) / W[0];
  if (numDeriv > 1) derivatives[1] = (A[2] - derivatives[0] * (2 * W[1]) - c0 * W[2]) / W[0];
}

// Adds one knot and one control point by corner cutting. Degree 2 with knots 0 0 0 1 1 1 and t =
// 0.5 has k = 2 and s = 0: the end points stay, and both blends use a = 0.5, so with equal weights
// the middle point gives way to the midpoints of the two legs.
bool AcGeNurbCurve3d::insertKnot(double t) {
  AcGeInterval range = interval();
  if (!valid_ || t < range.lowerBound() || t > range.upperBound()) return false;
  const int n = ctrl_.length(), p = degree_;
  // Snap to an existing knot within the knot tolerance.
  for (int i = 0; i < knots_.length(); ++i)
    if (std::fabs(knots_[i] - t) <= knots_.tolerance()) t = knots_[i];
  int s = 0;
  for (int i = 0; i < knots_.length(); ++i) s += knots_[i] == t;
  if (s >= p + 1) return false;
  int k = 0;  // knots[k] <= t < knots[k + 1]
  while (k + 1 < knots_.length() && knots_[k + 1] <= t) ++k;
  if (k >= n) k = n - 1;
  AcGePoint3dArray q;
  AcGeDoubleArray qw;
  const AcGePoint3d origin = ctrl_[0];
  for (int i = 0; i <= n; ++i) {
    // Points up to k - p stay, those from k - s on move up one place, and only the p - s between
    // them are blended. With s = p nothing is blended and one point is doubled.
    if (i <= k - p) {
      q.append(ctrl_[i]);
      qw.append(weightAt(i));
    } else if (i >= k - s + 1) {
      q.append(ctrl_[i - 1]);
      qw.append(weightAt(i - 1));
    } else {
      // Blend in homogeneous form.
      double a = (t - knots_[i]) / (knots_[i + p] - knots_[i]);
      double w0 = weightAt(i - 1), w1 = weightAt(i);
      double w = a * w1 + (1 - a) * w0;
      AcGeVector3d v =
          ((ctrl_[i] - origin) * (a * w1) + (ctrl_[i - 1] - origin) * ((1 - a) * w0)) / w;
      q.append(origin + v);
      qw.append(w);
    }
  }
  AcGeKnotVector knots = knots_;
  knots.insertAt(k + 1, t);
  bool rational = isRational();
  define(p, knots, q, rational ? qw : AcGeDoubleArray(), periodic_);
  return true;
}

bool AcGeNurbCurve3d::setInterval(const AcGeInterval& range) {
  AcGeInterval whole = interval();
  if (!valid_ || !range.isBounded()) return false;
  double lo = std::max(range.lowerBound(), whole.lowerBound());
  double hi = std::min(range.upperBound(), whole.upperBound());
  if (lo >= hi) return false;
  // insertKnot snaps to nearby knots by itself, while count compares exactly. Without this step
  // the copies could go to a neighbouring knot and the loops below would never see p of them.
  auto snap = [&](double t) {
    for (int i = 0; i < knots_.length(); ++i)
      if (std::fabs(knots_[i] - t) <= knots_.tolerance()) return knots_[i];
    return t;
  };
  auto count = [&](double t) {
    int s = 0;
    for (int i = 0; i < knots_.length(); ++i) s += knots_[i] == t;
    return s;
  };
  lo = snap(lo);
  hi = snap(hi);
  const int p = degree_;
  while (count(lo) < p) insertKnot(lo);
  while (count(hi) < p) insertKnot(hi);
  // The last p copies of lo start the new span list; the curve point there is the control point
  // before.
  int lastLo = 0, firstHi = knots_.length() - 1;
  for (int i = 0; i < knots_.length(); ++i)
    if (knots_[i] == lo) lastLo = i;
  for (int i = knots_.length() - 1; i >= 0; --i)
    if (knots_[i] == hi) firstHi = i;
  // Degree 2 with knots 0 0 0 1 1 1 cut to [0.25, 0.75] has lastLo = 4 and firstHi = 5 after the
  // insertions, so j = 3 and h = 5. Control points 2 to 4 are kept, and knots 3 to 6 plus one more
  // copy of each end make the six knots needed.
  int j = lastLo - p + 1, h = firstHi;
  AcGePoint3dArray cps;
  AcGeDoubleArray ws;
  for (int i = j - 1; i <= h - 1; ++i) {
    cps.append(ctrl_[i]);
    ws.append(weightAt(i));
  }
  AcGeDoubleArray knots;
  knots.append(lo);
  for (int i = j; i <= h + p - 1; ++i) knots.append(knots_[i]);
  knots.append(hi);
  define(p, AcGeKnotVector(knots, knots_.tolerance()), cps, isRational() ? ws : AcGeDoubleArray(),
         false);
  // The fit points describe the uncut curve, so they go.
  purgeFitData();
  return valid_;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::reverseParam() {
  if (!valid_) return *this;
  // Mirroring each knot as sum - knot keeps the first and last values and the ascending order: 0 0
  // 0 1 3 3 3 becomes 0 0 0 2 3 3 3. The tangents must swap and also change sign, as they point
  // along the direction of travel.
  double sum = knots_.startParam() + knots_.endParam();
  AcGeDoubleArray knots;
  for (int i = knots_.length() - 1; i >= 0; --i) knots.append(sum - knots_[i]);
  knots_ = AcGeKnotVector(knots, knots_.tolerance());
  ctrl_.reverse();
  weights_.reverse();
  fit_.reverse();
  std::swap(startTangent_, endTangent_);
  std::swap(startTangentDefined_, endTangentDefined_);
  startTangent_ = -startTangent_;
  endTangent_ = -endTangent_;
  return *this;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::transformBy(const AcGeMatrix3d& m) {
  // Moving the control points carries the curve along for an affine m, so knots and weights stay.
  // fitTol_ is not scaled.
  for (AcGePoint3d& p : ctrl_) p.transformBy(m);
  for (AcGePoint3d& p : fit_) p.transformBy(m);
  startTangent_.transformBy(m);
  endTangent_.transformBy(m);
  return *this;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::makeClosed() {
  if (!valid_ || isClosed()) return *this;
  if (hasFitData()) {
    AcGePoint3dArray pts = fit_;
    pts.append(pts.first());
    interpolate(pts, startTangentDefined_ ? &startTangent_ : nullptr,
                endTangentDefined_ ? &endTangent_ : nullptr);
    return *this;
  }
  // A straight span from the end back to the start; the old end keeps full multiplicity less one
  // so the old curve is unchanged. Only a clamped end can be extended so.
  const int p = degree_;
  double last = knots_.endParam();
  if (knots_.multiplicityAt(last) < p + 1) return *this;
  AcGeDoubleArray knots = knots_.getPtr();
  knots.setLogicalLength(knots.length() - 1);
  double next =
      last + std::max(1.0, last - knots_.startParam()) / std::max(1, knots_.numIntervals());
  for (int i = 0; i <= p; ++i) knots.append(next);
  AcGePoint3dArray cps = ctrl_;
  AcGeDoubleArray ws = weights_;
  AcGePoint3d from = ctrl_.last(), to = ctrl_.first();
  // Evenly spaced points on the line make the added span straight. For degree 2, one end knot is
  // dropped, three new ones are added, and the midpoint and the start point follow, which keeps
  // the knot count right.
  for (int i = 1; i <= p; ++i) {
    cps.append(from + (to - from) * (static_cast<double>(i) / p));
    if (!ws.isEmpty()) ws.append(1.0);
  }
  define(p, AcGeKnotVector(knots, knots_.tolerance()), cps, ws, periodic_);
  return *this;
}

bool AcGeNurbCurve3d::getFitPointAt(int i, AcGePoint3d& p) const {
  if (!fit_.isValid(i)) return false;
  p = fit_[i];
  return true;
}

bool AcGeNurbCurve3d::getFitTolerance(AcGeTol& tol) const {
  if (!hasFitData()) return false;
  tol = fitTol_;
  return true;
}

bool AcGeNurbCurve3d::getFitTangents(AcGeVector3d& startTangent, AcGeVector3d& endTangent) const {
  if (!hasFitData()) return false;
  startTangent = startTangent_;
  endTangent = endTangent_;
  return true;
}

bool AcGeNurbCurve3d::getFitData(AcGePoint3dArray& fitPoints, AcGeTol& fitTolerance,
                                 bool& tangentsExist, AcGeVector3d& startTangent,
                                 AcGeVector3d& endTangent) const {
  if (!hasFitData()) return false;
  fitPoints = fit_;
  fitTolerance = fitTol_;
  tangentsExist = startTangentDefined_ || endTangentDefined_;
  startTangent = startTangent_;
  endTangent = endTangent_;
  return true;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::setFitData(const AcGePoint3dArray& fitPoints,
                                             const AcGeVector3d& startTangent,
                                             const AcGeVector3d& endTangent,
                                             const AcGeTol& fitTolerance) {
  // Replaces the whole curve, not just its fit data. Both tangents are passed as defined, so a
  // zero vector is the way to leave one free.
  return *this = AcGeNurbCurve3d(fitPoints, startTangent, endTangent, true, true, fitTolerance);
}

AcGeNurbCurve3d& AcGeNurbCurve3d::purgeFitData() {
  // The curve itself stays as it is; only the record of how it was fitted is dropped.
  fit_.setLogicalLength(0);
  startTangent_ = endTangent_ = AcGeVector3d();
  startTangentDefined_ = endTangentDefined_ = false;
  return *this;
}
