// AcGeNurbCurve3d: a (rational) B-spline curve of space, from definition data (degree, knots,
// control points, weights) or interpolating fit points, which it then also keeps.
#pragma once

#include "host/ge/curve3d.h"
#include "host/ge/knotvector.h"

class AcGeLineSeg3d;
class AcGeEllipArc3d;

class AcGeNurbCurve3d : public AcGeCurve3d {
 public:
  AcGeNurbCurve3d() = default;  // empty: no control points
  // Definition data; inconsistent counts give an empty curve (isValid false).
  AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                  bool isPeriodic = false);
  AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                  const AcGeDoubleArray& weights, bool isPeriodic = false);
  // A cubic (lower for fewer points) through the fit points, with chord-length parameters.
  AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                  const AcGeVector3d& endTangent, bool startTangentDefined = true,
                  bool endTangentDefined = true, const AcGeTol& fitTolerance = AcGeContext::gTol);
  explicit AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints,
                           const AcGeTol& fitTolerance = AcGeContext::gTol);
  // The exact spline form of a segment or an elliptical (or circular) arc.
  explicit AcGeNurbCurve3d(const AcGeLineSeg3d& line);
  explicit AcGeNurbCurve3d(const AcGeEllipArc3d& ellipse);

  bool isValid() const { return valid_; }
  int degree() const { return degree_; }
  int order() const { return degree_ + 1; }
  bool isRational() const { return !weights_.isEmpty(); }
  bool isPeriodic() const { return periodic_; }
  int numControlPoints() const { return ctrl_.length(); }
  AcGePoint3d controlPointAt(int i) const { return ctrl_[i]; }
  AcGeNurbCurve3d& setControlPointAt(int i, const AcGePoint3d& p);
  double weightAt(int i) const { return isRational() ? weights_[i] : 1.0; }
  AcGeNurbCurve3d& setWeightAt(int i, double weight);
  int numKnots() const { return knots_.length(); }
  double knotAt(int i) const { return knots_[i]; }
  const AcGeKnotVector& knots() const { return knots_; }
  void getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots,
                         AcGePoint3dArray& controlPoints, AcGeDoubleArray& weights) const;
  // Adds knot t once (the curve stays the same); false outside the range.
  bool insertKnot(double t);
  // Joins the end to the start with one more span when they differ.
  AcGeNurbCurve3d& makeClosed();

  bool hasFitData() const { return !fit_.isEmpty(); }
  int numFitPoints() const { return fit_.length(); }
  bool getFitPointAt(int i, AcGePoint3d& p) const;
  bool getFitTolerance(AcGeTol& tol) const;
  bool getFitTangents(AcGeVector3d& startTangent, AcGeVector3d& endTangent) const;
  // Fit points, tolerance and tangents (zero vectors when undefined); false without fit data.
  bool getFitData(AcGePoint3dArray& fitPoints, AcGeTol& fitTolerance, bool& tangentsExist,
                  AcGeVector3d& startTangent, AcGeVector3d& endTangent) const;
  // Replaces the curve by the interpolation of new fit data.
  AcGeNurbCurve3d& setFitData(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                              const AcGeVector3d& endTangent,
                              const AcGeTol& fitTolerance = AcGeContext::gTol);
  AcGeNurbCurve3d& purgeFitData();

  AcGe::EntityId type() const override { return AcGe::kNurbCurve3d; }
  AcGeNurbCurve3d* copy() const override { return new AcGeNurbCurve3d(*this); }
  void getInterval(AcGeInterval& interval) const override;
  bool setInterval(const AcGeInterval& interval) override;  // trims by knot insertion
  AcGeNurbCurve3d& reverseParam() override;
  AcGeNurbCurve3d& transformBy(const AcGeMatrix3d& m) override;
  void evaluate(double param, int numDeriv, AcGePoint3d& point,
                AcGeVector3d* derivatives) const override;

  void getBreakParams(AcGeDoubleArray& params) const override;

 protected:
  int samplesPerPiece() const override { return 16; }

 private:
  void define(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
              const AcGeDoubleArray& weights, bool isPeriodic);
  void interpolate(const AcGePoint3dArray& fitPoints, const AcGeVector3d* startTangent,
                   const AcGeVector3d* endTangent);

  int degree_ = 0;
  AcGeKnotVector knots_;
  AcGePoint3dArray ctrl_;
  AcGeDoubleArray weights_;  // empty when not rational
  bool periodic_ = false;
  bool valid_ = false;

  AcGePoint3dArray fit_;
  AcGeTol fitTol_;
  AcGeVector3d startTangent_, endTangent_;
  bool startTangentDefined_ = false, endTangentDefined_ = false;
};
