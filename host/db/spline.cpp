/*
 * Implements a spline entity around one NURBS curve, curve_, which may also keep the fit points,
 * end tangents and tolerance it was interpolated from. While hasFit_ is set the fit data are the
 * master: the methods that edit them end in interpolate(), which rebuilds curve_. Setting the
 * definition, a control point or a weight works on curve_ directly and drops the fit data, since
 * they would no longer describe the curve. The curve queries first check that the object is open
 * for reading and that curve_ is valid, then pass the question on to curve_. An invalid curve_ is
 * a legal state, the null spline, which can be filed and draws nothing. Both DWG and DXF filing
 * carry the curve together with its fit data, so loading needs interpolation only when DXF data
 * give no usable curve.
 */
#include "host/db/spline.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/ocs.h"
#include "host/db/sampled_curve.h"
#include "host/ge/line3d.h"
#include "host/ge/plane.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbSpline, AcDbCurve, 0, 0, 0, L"SPLINE", nullptr)

namespace {
// Slack for parameters at the ends of the range. With a range of 0 to 1, a parameter of 1 + 5e-11
// is accepted by inRange() and then clamped to 1 before evaluation.
constexpr double kParamTol = 1e-10;

// The curve of definition data; invalid (isValid false) when the data make none.
AcGeNurbCurve3d curveOf(int degree, bool rational, bool closed, bool periodic,
                        const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
                        const AcGeDoubleArray& weights, double knotTol) {
  // A knot tolerance of zero or less, as files may hold, is replaced by 1e-9 for building the knot
  // vector; the caller still stores the value it was given.
  AcGeKnotVector knotVector(knots, knotTol > 0 ? knotTol : 1e-9);
  // Each control point needs its own weight, so a mismatch yields the default, invalid curve,
  // which callers take as bad input.
  if (rational && weights.length() != controlPoints.length()) return AcGeNurbCurve3d();
  AcGeNurbCurve3d curve =
      rational ? AcGeNurbCurve3d(degree, knotVector, controlPoints, weights, periodic)
               : AcGeNurbCurve3d(degree, knotVector, controlPoints, periodic);
  if (curve.isValid() && closed) curve.makeClosed();
  return curve;
}

// Two clamped curves of one degree joined where the first ends and the second starts; the
// second's weights are scaled to agree at the joint.
AcGeNurbCurve3d joined(const AcGeNurbCurve3d& first, const AcGeNurbCurve3d& second) {
  // Both curves must have this degree and p + 1 equal knots at each end; the counts below rest on
  // that.
  int p = first.degree();
  // The second curve's parameters move so that it starts where the first ends; the joined range is
  // as long as both ranges together.
  double shift = first.knotAt(first.numKnots() - 1) - second.knotAt(0);
  AcGeDoubleArray knots, weights;
  AcGePoint3dArray control;
  // The joint keeps p equal knots, so the curve passes through the shared control point. For
  // degree 3, knots 0,0,0,0,1,1,1,1 and 0,0,0,0,2,2,2,2 give a shift of 1 and the result
  // 0,0,0,0,1,1,1,3,3,3,3. These 11 knots fit the 4 + 3 = 7 control points, as 7 + 3 + 1 = 11.
  for (int i = 0; i < first.numKnots() - (p + 1); ++i) knots.append(first.knotAt(i));
  for (int i = 0; i < p; ++i) knots.append(first.knotAt(first.numKnots() - 1));
  for (int i = p + 1; i < second.numKnots(); ++i) knots.append(second.knotAt(i) + shift);
  // Multiplying all weights of a curve by one factor leaves its shape alone, so the second can be
  // made to match. If the first ends with weight 2 and the second starts with 0.5, the scale is 4
  // and both have 2 at the joint.
  double scale = first.weightAt(first.numControlPoints() - 1) / second.weightAt(0);
  for (int i = 0; i < first.numControlPoints(); ++i) {
    control.append(first.controlPointAt(i));
    weights.append(first.weightAt(i));
  }
  // Starts at 1 because the second's first control point is the first's last one, already added
  // above.
  for (int i = 1; i < second.numControlPoints(); ++i) {
    control.append(second.controlPointAt(i));
    weights.append(second.weightAt(i) * scale);
  }
  // One rational half is enough to need weights throughout; otherwise they are left out and the
  // result stays non-rational.
  bool rational = first.isRational() || second.isRational();
  return rational ? AcGeNurbCurve3d(p, AcGeKnotVector(knots), control, weights)
                  : AcGeNurbCurve3d(p, AcGeKnotVector(knots), control);
}
}  // namespace

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, int order, double fitTolerance)
    : AcDbSpline(fitPoints, AcGeVector3d(), AcGeVector3d(), order, fitTolerance) {}

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                       const AcGeVector3d& endTangent, int order, double fitTolerance) {
  // The order is one more than the degree, so order 4 stores degree 3. A constructor can return no
  // status: when setFitData() refuses the input, the spline stays null, which isNull() shows.
  setFitData(fitPoints, order - 1, fitTolerance, startTangent, endTangent);
}

AcDbSpline::AcDbSpline(int degree, bool rational, bool closed, bool periodic,
                       const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
                       const AcGeDoubleArray& weights, double controlPtTol, double knotTol) {
  // As with fit points, refused data leave a null spline.
  setNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol,
               knotTol);
}

// ---- definition and fit data

Acad::ErrorStatus AcDbSpline::getNurbsData(int& degree, bool& rational, bool& closed,
                                           bool& periodic, AcGePoint3dArray& controlPoints,
                                           AcGeDoubleArray& knots, AcGeDoubleArray& weights,
                                           double& controlPtTol, double& knotTol) const {
  // The outputs are left as they were when the object cannot be read or has no curve.
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  AcGeKnotVector knotVector;
  curve_.getDefinitionData(degree, rational, periodic, knotVector, controlPoints, weights);
  knots = knotVector.getPtr();
  // Closedness is asked of the curve itself, as the entity keeps no flag of its own for it.
  closed = curve_.isClosed();
  controlPtTol = controlPtTol_;
  knotTol = knotTol_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setNurbsData(int degree, bool rational, bool closed, bool periodic,
                                           const AcGePoint3dArray& controlPoints,
                                           const AcGeDoubleArray& knots,
                                           const AcGeDoubleArray& weights, double controlPtTol,
                                           double knotTol) {
  // The curve is built and checked before the object is asked for write access, so refused data
  // change nothing, the existing fit data included.
  AcGeNurbCurve3d curve =
      curveOf(degree, rational, closed, periodic, controlPoints, knots, weights, knotTol);
  if (!curve.isValid()) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  curve_ = curve;
  controlPtTol_ = controlPtTol;
  knotTol_ = knotTol;
  // The new definition replaces whatever the fit points described. Keeping them would let a later
  // fit edit overwrite this curve.
  hasFit_ = false;
  fit_.setLogicalLength(0);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitData(AcGePoint3dArray& fitPoints, int& degree,
                                         double& fitTolerance, bool& tangentsExist,
                                         AcGeVector3d& startTangent,
                                         AcGeVector3d& endTangent) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // Being without fit data is a normal state, for instance after purgeFitData(), and is told apart
  // from a failure by its own status.
  if (!hasFit_) return Acad::eNotApplicable;
  fitPoints = fit_;
  degree = fitDegree_;
  fitTolerance = fitTol_;
  startTangent = startTangent_;
  endTangent = endTangent_;
  // True when at least one end has a tangent. The other may still be a zero vector, so callers
  // must test each before using it as a direction.
  tangentsExist = !startTangent_.isZeroLength() || !endTangent_.isZeroLength();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setFitData(const AcGePoint3dArray& fitPoints, int degree,
                                         double fitTolerance, const AcGeVector3d& startTangent,
                                         const AcGeVector3d& endTangent) {
  // Two points are the least that make a curve. A tolerance of 0 is allowed and leaves
  // interpolate() with the library's default.
  if (fitPoints.length() < 2 || degree < 1 || fitTolerance < 0) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  fit_ = fitPoints;
  fitDegree_ = degree;
  fitTol_ = fitTolerance;
  startTangent_ = startTangent;
  endTangent_ = endTangent;
  hasFit_ = true;
  interpolate();
  return Acad::eOk;
}

// Rebuilds curve_ from the fit members. It checks neither access nor input, so callers must have
// write access and set the members first.
void AcDbSpline::interpolate() {
  AcGeTol tol;
  // Only a positive fit tolerance replaces the default point tolerance.
  if (fitTol_ > 0) tol.setEqualPoint(fitTol_);
  // A zero tangent stands for "none given": the two flags tell the constructor which ends have a
  // prescribed direction.
  curve_ = AcGeNurbCurve3d(fit_, startTangent_, endTangent_, !startTangent_.isZeroLength(),
                           !endTangent_.isZeroLength(), tol);
}

// Turns the spline into one defined by its control points; the shape stays, only the fit data go.
// The write check comes first, so the methods that call this to gain write access need no check of
// their own.
Acad::ErrorStatus AcDbSpline::purgeFitData() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  hasFit_ = false;
  fit_.setLogicalLength(0);
  // The curve object can hold fit data of its own, apart from fit_, and these have to go too.
  curve_.purgeFitData();
  return Acad::eOk;
}

// The getters without a status fall back to a neutral value (0 or false) when the object cannot be
// read.
int AcDbSpline::degree() const { return assertReadEnabled() == Acad::eOk ? curve_.degree() : 0; }
bool AcDbSpline::isRational() const {
  return assertReadEnabled() == Acad::eOk && curve_.isRational();
}
// Answers true when the object cannot be read, so a false answer means there is a valid curve to
// work with.
bool AcDbSpline::isNull() const { return assertReadEnabled() != Acad::eOk || !curve_.isValid(); }
bool AcDbSpline::isPeriodic() const {
  return assertReadEnabled() == Acad::eOk && curve_.isPeriodic();
}
int AcDbSpline::numControlPoints() const {
  return assertReadEnabled() == Acad::eOk ? curve_.numControlPoints() : 0;
}

bool AcDbSpline::isClosed() const {
  return assertReadEnabled() == Acad::eOk && curve_.isValid() && curve_.isClosed();
}

bool AcDbSpline::isPlanar() const {
  AcGePlane plane;
  return assertReadEnabled() == Acad::eOk && curve_.isValid() && curve_.isPlanar(plane);
}

Acad::ErrorStatus AcDbSpline::getControlPointAt(int index, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (index < 0 || index >= curve_.numControlPoints()) return Acad::eInvalidIndex;
  point = curve_.controlPointAt(index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setControlPointAt(int index, const AcGePoint3d& point) {
  // Tested before purgeFitData(), so that a bad index does not cost the spline its fit data.
  // numControlPoints() gives 0 for an unreadable object, which makes every index invalid here.
  if (index < 0 || index >= numControlPoints()) return Acad::eInvalidIndex;
  if (Acad::ErrorStatus es = purgeFitData(); es != Acad::eOk) return es;
  curve_.setControlPointAt(index, point);
  return Acad::eOk;
}

double AcDbSpline::weightAt(int index) const {
  // A result of 0 signals failure, as setWeightAt() accepts only weights above 0.
  if (assertReadEnabled() != Acad::eOk || index < 0 || index >= curve_.numControlPoints()) return 0;
  return curve_.weightAt(index);
}

Acad::ErrorStatus AcDbSpline::setWeightAt(int index, double weight) {
  if (index < 0 || index >= numControlPoints()) return Acad::eInvalidIndex;
  // Written as a negation so that NaN is refused along with zero and negative weights.
  if (!(weight > 0)) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = purgeFitData(); es != Acad::eOk) return es;
  curve_.setWeightAt(index, weight);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int index, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!hasFit_) return Acad::eNotApplicable;
  if (index < 0 || index >= fit_.length()) return Acad::eInvalidIndex;
  point = fit_[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setFitPointAt(int index, const AcGePoint3d& point) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!hasFit_) return Acad::eNotApplicable;
  if (index < 0 || index >= fit_.length()) return Acad::eInvalidIndex;
  // One moved point can change the curve along its length, so the whole curve is interpolated
  // again.
  fit_[index] = point;
  interpolate();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::insertFitPointAt(int index, const AcGePoint3d& point) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // A spline with a curve but no fit points cannot take one, as that would discard its definition.
  // A null spline can, and becomes a fit spline.
  if (!hasFit_ && curve_.isValid()) return Acad::eNotApplicable;
  // An index equal to the length appends. With 3 points, 0 to 3 are valid; a null spline accepts
  // only 0.
  if (index < 0 || index > (hasFit_ ? fit_.length() : 0)) return Acad::eInvalidIndex;
  if (!hasFit_) {
    fit_.setLogicalLength(0);
    hasFit_ = true;
  }
  fit_.insertAt(index, point);
  interpolate();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::removeFitPointAt(int index) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!hasFit_) return Acad::eNotApplicable;
  if (index < 0 || index >= fit_.length()) return Acad::eInvalidIndex;
  fit_.removeAt(index);
  interpolate();
  return Acad::eOk;
}

// Passing a zero vector for an end removes its tangent and leaves that end's direction to the
// interpolation.
Acad::ErrorStatus AcDbSpline::setFitTangents(const AcGeVector3d& startTangent,
                                             const AcGeVector3d& endTangent) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!hasFit_) return Acad::eNotApplicable;
  startTangent_ = startTangent;
  endTangent_ = endTangent;
  interpolate();
  return Acad::eOk;
}

// ---- the curve protocol through the NURBS curve

bool AcDbSpline::inRange(double param) const {
  // A null spline has no valid parameter, so callers that rely on this test report eInvalidInput
  // for it rather than eDegenerateGeometry.
  if (!curve_.isValid()) return false;
  AcGeInterval range = curve_.interval();
  return param >= range.lowerBound() - kParamTol && param <= range.upperBound() + kParamTol;
}

Acad::ErrorStatus AcDbSpline::getStartParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  param = curve_.interval().lowerBound();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getEndParam(double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  param = curve_.interval().upperBound();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getPointAtParam(double param, AcGePoint3d& point) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param)) return Acad::eInvalidInput;
  AcGeInterval range = curve_.interval();
  // Clamped because inRange() lets through values just outside the range.
  point = curve_.evalPoint(std::clamp(param, range.lowerBound(), range.upperBound()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  double t = curve_.paramOf(point);
  // paramOf() gives a parameter even for points off the curve, so the point there is compared with
  // the given one. Without this test, a distant point would get a parameter as if it lay on the
  // curve.
  if (curve_.evalPoint(t).distanceTo(point) > kAcDbOnCurveTol) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getDistAtParam(double param, double& dist) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param)) return Acad::eInvalidInput;
  AcGeInterval range = curve_.interval();
  // Arc length from the start of the range, so the start gives 0 and the end the full length.
  // getParamAtDist() is the inverse.
  dist =
      curve_.length(range.lowerBound(), std::clamp(param, range.lowerBound(), range.upperBound()));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getParamAtDist(double dist, double& param) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  double total = curve_.length();
  // Distances may miss 0 or the full length by the on-curve tolerance, since callers often pass
  // computed lengths; they are then clamped into the range.
  if (dist < -kAcDbOnCurveTol || dist > total + kAcDbOnCurveTol) return Acad::eInvalidInput;
  param = curve_.paramAtLength(curve_.interval().lowerBound(), std::clamp(dist, 0.0, total));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFirstDeriv(double param, AcGeVector3d& deriv) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!inRange(param)) return Acad::eInvalidInput;
  AcGeVector3dArray derivs;
  AcGeInterval range = curve_.interval();
  curve_.evalPoint(std::clamp(param, range.lowerBound(), range.upperBound()), 1, derivs);
  // Element 0 is the first derivative; the point itself is the return value, which is not needed
  // here. The vector keeps its length and is not normalized.
  deriv = derivs[0];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& onCurve,
                                                bool) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  // The last parameter is ignored: the result lies on the spline itself, even where an extension
  // of it would come closer.
  onCurve = curve_.closestPointTo(given);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getArea(double& area) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  if (!curve_.isValid()) return Acad::eDegenerateGeometry;
  // Measured near the origin: survey coordinates would drown the quadrature in rounding.
  AcGeNurbCurve3d moved = curve_;
  // Moving a copy so that its first control point is the origin leaves the area as it is and keeps
  // the coordinates as small as the curve itself.
  moved.transformBy(AcGeMatrix3d::translation(AcGePoint3d::kOrigin - curve_.controlPointAt(0)));
  AcGeInterval range = moved.interval();
  return moved.area(range.lowerBound(), range.upperBound(), area) ? Acad::eOk
                                                                  : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbSpline::getOffsetCurves(double offsetDist,
                                              AcDbVoidPtrArray& offsetCurves) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGePlane plane;
  // Offsetting needs one plane to work in, whose normal is passed on, so a curve that does not lie
  // in a plane is refused.
  if (!curve_.isValid() || !curve_.isPlanar(plane)) return Acad::eNotApplicable;
  return acdbOffsetSampledCurve(this, curve_, plane.normal(), offsetDist, offsetCurves);
}

// Extended, an open spline goes on beyond its ends along its end tangents, as straight rays.
void AcDbSpline::getGeCurves(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                             bool extended) const {
  if (!curve_.isValid()) return;
  // The list owns a copy, so callers may change or keep it without touching the entity.
  pieces.push_back(std::unique_ptr<AcGeCurve3d>(curve_.copy()));
  if (!extended || curve_.isClosed()) return;
  const AcGeInterval range = curve_.interval();
  for (bool atStart : {true, false}) {
    AcGeVector3dArray derivatives;
    const AcGePoint3d end =
        curve_.evalPoint(atStart ? range.lowerBound() : range.upperBound(), 1, derivatives);
    // Without a direction at this end there is no ray to add; the other end is still tried.
    if (derivatives.isEmpty() || derivatives[0].isZeroLength()) continue;
    // The derivative points along increasing parameters, that is into the curve at the start, so
    // it is reversed there to lead outwards.
    pieces.push_back(
        std::make_unique<AcGeRay3d>(end, atStart ? -derivatives[0] : derivatives[0]));
  }
}

// Cuts a copy down to a parameter range; curve_ keeps its own fit data and range.
AcGeNurbCurve3d AcDbSpline::pieceOf(double from, double to) const {
  AcGeNurbCurve3d piece = curve_;
  piece.purgeFitData();
  piece.setInterval(AcGeInterval(from, to));
  return piece;
}

// A piece of a closed spline may run past the end and on from the start.
AcDbCurve* AcDbSpline::makePiece(double from, double to) const {
  if (!curve_.isValid()) return nullptr;
  // `to` may exceed the end by up to one period, and only for a closed spline; the caller sees to
  // that. On a range of 0 to 10, a piece from 8 to 13 is made of 8 to 10 and 0 to 3, joined into
  // one curve that runs from 8 to 13.
  AcGeInterval range = curve_.interval();
  double start = range.lowerBound(), end = range.upperBound();
  AcGeNurbCurve3d piece = to <= end + kParamTol
                              ? pieceOf(from, std::min(to, end))
                              : joined(pieceOf(from, end), pieceOf(start, to - (end - start)));
  if (!piece.isValid()) return nullptr;
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector knots;
  AcGePoint3dArray control;
  AcGeDoubleArray weights;
  piece.getDefinitionData(degree, rational, periodic, knots, control, weights);
  auto* spline = new AcDbSpline;
  // The piece is filed as open and not periodic, whatever the source was, and carries no fit data.
  if (spline->setNurbsData(degree, rational, false, false, control, knots.getPtr(), weights) !=
      Acad::eOk) {
    delete spline;
    return nullptr;
  }
  // The new entity belongs to the caller.
  return spline;
}

// ---- entity

bool AcDbSpline::subWorldDraw(AcGiWorldDraw* mode) {
  // A null spline draws nothing, yet that is not an error. Returning true says that no separate
  // drawing per viewport is needed.
  if (curve_.isValid()) acdbDrawSampledCurve(mode, curve_);
  return true;
}

Acad::ErrorStatus AcDbSpline::subGetGeomExtents(AcDbExtents& extents) const {
  if (!curve_.isValid()) return Acad::eInvalidExtents;
  AcGeBoundBlock3d box = curve_.boundBlock();
  extents = AcDbExtents(box.minPoint(), box.maxPoint());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d& xform) {
  // The curve is transformed directly rather than interpolated again. Fit points and tangents take
  // the same matrix, so that a later fit edit starts from matching data.
  curve_.transformBy(xform);
  for (int i = 0; i < fit_.length(); ++i) fit_[i].transformBy(xform);
  startTangent_.transformBy(xform);
  endTangent_.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                               AcDbIntArray&) const {
  // The order of the grips matters: subMoveGripPointsAt() takes its indices as positions in this
  // same list, fit points if there are any, else control points.
  if (hasFit_)
    points.append(fit_);
  else
    for (int i = 0; i < curve_.numControlPoints(); ++i) points.append(curve_.controlPointAt(i));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  int count = hasFit_ ? fit_.length() : curve_.numControlPoints();
  // All indices are checked before a point moves, so a bad one leaves the spline as it was.
  for (int k = 0; k < indices.length(); ++k)
    if (indices[k] < 0 || indices[k] >= count) return Acad::eInvalidIndex;
  // An index listed twice moves its point twice.
  for (int k = 0; k < indices.length(); ++k) {
    if (hasFit_)
      fit_[indices[k]] += offset;
    else
      curve_.setControlPointAt(indices[k], curve_.controlPointAt(indices[k]) + offset);
  }
  // Once, after all the points have moved, rather than for each of them.
  if (hasFit_) interpolate();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                                const AcGePoint3d& pick, const AcGePoint3d& last,
                                                const AcGeMatrix3d&, AcGePoint3dArray& points,
                                                AcDbIntArray&) const {
  // Having no snap points is not an error, so a null spline adds none and reports success.
  if (!curve_.isValid()) return Acad::eOk;
  AcGeInterval range = curve_.interval();
  switch (mode) {
    case AcDb::kOsModeEnd:
      points.append(curve_.evalPoint(range.lowerBound()));
      // On a closed curve both ends are one point, which is added once.
      if (!curve_.isClosed()) points.append(curve_.evalPoint(range.upperBound()));
      break;
    case AcDb::kOsModeMid:
      // The middle by arc length, not by parameter, as the two differ where the curve runs at
      // uneven speed.
      points.append(
          curve_.evalPoint(curve_.paramAtLength(range.lowerBound(), curve_.length() / 2)));
      break;
    case AcDb::kOsModeNear: points.append(curve_.closestPointTo(pick)); break;
    // Measured from `last`, the previous point of the command, where the nearest mode measures
    // from the pick.
    case AcDb::kOsModePerp: points.append(curve_.closestPointTo(last)); break;
    default: break;
  }
  return Acad::eOk;
}

// ---- filing

Acad::ErrorStatus AcDbSpline::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector knots;
  AcGePoint3dArray control;
  AcGeDoubleArray weights;
  // A null spline writes degree 0 and three empty lists, which dwgInFields() turns back into a
  // null spline.
  if (curve_.isValid())
    curve_.getDefinitionData(degree, rational, periodic, knots, control, weights);
  // The order and types of these items are the file format: dwgInFields() must read exactly the
  // same sequence.
  filer->writeInt16(static_cast<Adesk::Int16>(degree));
  filer->writeBoolean(periodic);
  filer->writeDouble(controlPtTol_);
  filer->writeDouble(knotTol_);
  filer->writeUInt32(static_cast<Adesk::UInt32>(knots.length()));
  for (int i = 0; i < knots.length(); ++i) filer->writeDouble(knots[i]);
  filer->writeUInt32(static_cast<Adesk::UInt32>(control.length()));
  for (int i = 0; i < control.length(); ++i) filer->writePoint3d(control[i]);
  // No flag for a rational curve is written; the reader takes a non-empty list of weights as the
  // sign of one.
  filer->writeUInt32(static_cast<Adesk::UInt32>(weights.length()));
  for (int i = 0; i < weights.length(); ++i) filer->writeDouble(weights[i]);
  filer->writeBoolean(hasFit_);
  if (hasFit_) {
    filer->writeUInt32(static_cast<Adesk::UInt32>(fit_.length()));
    for (int i = 0; i < fit_.length(); ++i) filer->writePoint3d(fit_[i]);
    filer->writeVector3d(startTangent_);
    filer->writeVector3d(endTangent_);
    filer->writeDouble(fitTol_);
    filer->writeInt16(static_cast<Adesk::Int16>(fitDegree_));
  }
  return filer->filerStatus();
}

namespace {
// Reads a count, then that many items, stopping at the first failure.
template <class T, class Read>
Acad::ErrorStatus readCounted(AcDbDwgFiler* filer, AcArray<T>& items, Read read) {
  Adesk::UInt32 count = 0;
  items.setLogicalLength(0);
  filer->readUInt32(&count);
  // The count comes from the file, so the list grows item by item instead of being sized from it;
  // a damaged count ends at the first failed read. An unread count stays 0 and gives an empty
  // list.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    T item{};
    if (read(&item) == Acad::eOk) items.append(item);
  }
  return filer->filerStatus();
}
}  // namespace

Acad::ErrorStatus AcDbSpline::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  // The fit degree is stored only along with fit data, so 3 stands in for splines without them.
  Adesk::Int16 degree = 0, fitDegree = 3;
  bool periodic = false, hasFit = false;
  AcGeDoubleArray knots, weights;
  AcGePoint3dArray control, fit;
  // The reads are not checked one by one; the filer keeps its status, which is tested once after
  // the last of them.
  filer->readInt16(&degree);
  filer->readBoolean(&periodic);
  filer->readDouble(&controlPtTol_);
  filer->readDouble(&knotTol_);
  readCounted(filer, knots, [&](double* v) { return filer->readDouble(v); });
  readCounted(filer, control, [&](AcGePoint3d* v) { return filer->readPoint3d(v); });
  readCounted(filer, weights, [&](double* v) { return filer->readDouble(v); });
  filer->readBoolean(&hasFit);
  if (hasFit) {
    readCounted(filer, fit, [&](AcGePoint3d* v) { return filer->readPoint3d(v); });
    filer->readVector3d(&startTangent_);
    filer->readVector3d(&endTangent_);
    filer->readDouble(&fitTol_);
    filer->readInt16(&fitDegree);
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  curve_ = AcGeNurbCurve3d();
  // No control points means a null spline was saved, which is valid. Control points that make no
  // curve are an input error.
  if (!control.isEmpty()) {
    curve_ =
        curveOf(degree, !weights.isEmpty(), false, periodic, control, knots, weights, knotTol_);
    if (!curve_.isValid()) return Acad::eInvalidInput;
  }
  // Fewer than two points cannot be interpolated, so they are dropped and the stored curve stands
  // alone.
  hasFit_ = hasFit && fit.length() >= 2;
  fit_ = hasFit_ ? fit : AcGePoint3dArray();
  fitDegree_ = fitDegree;
  return Acad::eOk;
}

namespace {
// Flags of a SPLINE record.
enum SplineFlags { kClosed = 1, kPeriodic = 2, kRational = 4, kPlanar = 8 };
}  // namespace

Acad::ErrorStatus AcDbSpline::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbSpline");
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector knots;
  AcGePoint3dArray control;
  AcGeDoubleArray weights;
  AcGePlane plane;
  // The plane is only meaningful when `planar` is true, which is why the normal is written under
  // that condition.
  bool valid = curve_.isValid(), planar = valid && curve_.isPlanar(plane);
  if (valid) curve_.getDefinitionData(degree, rational, periodic, knots, control, weights);
  if (planar) filer->writeVector3d(210, plane.normal());
  filer->writeInt16(
      70, static_cast<Adesk::Int16>((valid && curve_.isClosed() ? kClosed : 0) |
                                    (periodic ? kPeriodic : 0) | (rational ? kRational : 0) |
                                    (planar ? kPlanar : 0)));
  filer->writeInt16(71, static_cast<Adesk::Int16>(degree));
  filer->writeInt16(72, static_cast<Adesk::Int16>(knots.length()));
  filer->writeInt16(73, static_cast<Adesk::Int16>(control.length()));
  filer->writeInt16(74, static_cast<Adesk::Int16>(hasFit_ ? fit_.length() : 0));
  filer->writeDouble(42, knotTol_);
  filer->writeDouble(43, controlPtTol_);
  if (hasFit_) {
    filer->writeDouble(44, fitTol_);
    // A tangent that is not set is left out; dxfInFields() then keeps its zero vector, which means
    // the same.
    if (!startTangent_.isZeroLength()) filer->writeVector3d(12, startTangent_);
    if (!endTangent_.isZeroLength()) filer->writeVector3d(13, endTangent_);
  }
  for (int i = 0; i < knots.length(); ++i) filer->writeDouble(40, knots[i]);
  for (int i = 0; i < weights.length(); ++i) filer->writeDouble(41, weights[i]);
  for (int i = 0; i < control.length(); ++i) filer->writePoint3d(10, control[i]);
  for (int i = 0; hasFit_ && i < fit_.length(); ++i) filer->writePoint3d(11, fit_[i]);
  return filer->filerStatus();
}

// Control points make the curve when they and the knots agree; fit points alone are interpolated.
Acad::ErrorStatus AcDbSpline::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  int flags = 0, degree = 3;
  AcGeDoubleArray knots, weights;
  AcGePoint3dArray control, fit;
  AcGeVector3d startTangent, endTangent;
  double knotTol = 1e-10, controlTol = 0, fitTol = 0;
  // Groups are gathered in locals first, so a failed read leaves the spline's own members
  // unchanged. The repeated groups 40, 41, 10 and 11 build their lists in file order.
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 70: flags = group.resval.rint; break;
      case 71: degree = group.resval.rint; break;
      case 40: knots.append(group.resval.rreal); break;
      case 41: weights.append(group.resval.rreal); break;
      case 42: knotTol = group.resval.rreal; break;
      case 43: controlTol = group.resval.rreal; break;
      // A negative tolerance from a file is raised to 0, in line with the limit in setFitData().
      case 44: fitTol = std::max(0.0, group.resval.rreal); break;
      case 10: control.append(acdbDxfPoint(group)); break;
      case 11: fit.append(acdbDxfPoint(group)); break;
      case 12: startTangent = acdbDxfVector(group); break;
      case 13: endTangent = acdbDxfVector(group); break;
      // The counts are not needed, as the lists are as long as the groups that arrive, and the
      // normal follows from the curve. They are listed here to keep them from the entity's own
      // group handler below.
      case 72:
      case 73:
      case 74:
      case 210: break;
      default: dxfInEntityGroup(filer, group); break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  // The flag alone is not enough: without one weight per control point the curve is read as
  // non-rational instead of being refused.
  bool rational = (flags & kRational) && weights.length() == control.length();
  AcGeNurbCurve3d curve = curveOf(degree, rational, false, flags & kPeriodic, control, knots,
                                  rational ? weights : AcGeDoubleArray(), knotTol);
  hasFit_ = fit.length() >= 2;
  fit_ = hasFit_ ? fit : AcGePoint3dArray();
  fitTol_ = fitTol;
  fitDegree_ = degree;
  startTangent_ = startTangent;
  endTangent_ = endTangent;
  knotTol_ = knotTol;
  controlPtTol_ = controlTol;
  // A curve given by control points is kept as filed even when fit points came with it; those stay
  // available for editing, and the next fit edit interpolates anew.
  if (curve.isValid())
    curve_ = curve;
  else if (hasFit_)
    interpolate();
  else
    return Acad::eInvalidInput;
  return Acad::eOk;
}
