// AcGeNurbCurve2d: a (rational) B-spline curve of the plane, as AcGeNurbCurve3d.
#pragma once

#include "host/ge/curve2d.h"
#include "host/ge/nurbcurve3d.h"

// Presents a B-spline curve of the plane by wrapping an AcGeNurbCurve3d, so the spline arithmetic
// exists once. Constructors lift the plane data into space and pass the new curve to AcGeCurve2d;
// queries and edits forward to it through space<AcGeNurbCurve3d>(), and points are converted back
// on the way out. Knots, weights and parameters are the same in both curves and pass through
// unchanged.
class AcGeNurbCurve2d : public AcGeCurve2d {
 public:
  AcGeNurbCurve2d() : AcGeCurve2d(new AcGeNurbCurve3d) {}
  AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints,
                  bool isPeriodic = false)
      : AcGeCurve2d(new AcGeNurbCurve3d(degree, knots, toPoint3dArray(controlPoints), isPeriodic)) {
  }
  AcGeNurbCurve2d(int degree, const AcGeKnotVector& knots, const AcGePoint2dArray& controlPoints,
                  const AcGeDoubleArray& weights, bool isPeriodic = false)
      : AcGeCurve2d(new AcGeNurbCurve3d(degree, knots, toPoint3dArray(controlPoints), weights,
                                        isPeriodic)) {}
  // A tangent of zero length counts as undefined even if its flag is true, because the space
  // curve's constructor clears the flag in that case.
  AcGeNurbCurve2d(const AcGePoint2dArray& fitPoints, const AcGeVector2d& startTangent,
                  const AcGeVector2d& endTangent, bool startTangentDefined = true,
                  bool endTangentDefined = true, const AcGeTol& fitTolerance = AcGeContext::gTol)
      : AcGeCurve2d(new AcGeNurbCurve3d(toPoint3dArray(fitPoints), toVector3d(startTangent),
                                        toVector3d(endTangent), startTangentDefined,
                                        endTangentDefined, fitTolerance)) {}
  explicit AcGeNurbCurve2d(const AcGePoint2dArray& fitPoints,
                           const AcGeTol& fitTolerance = AcGeContext::gTol)
      : AcGeCurve2d(new AcGeNurbCurve3d(toPoint3dArray(fitPoints), fitTolerance)) {}
  // Works on a copy, so later edits here leave flat alone. flat should lie in the XY plane, since
  // the getters return two coordinates only.
  explicit AcGeNurbCurve2d(const AcGeNurbCurve3d& flat) : AcGeCurve2d(flat.copy()) {}

  // The cast relies on each constructor above having wrapped an AcGeNurbCurve3d; a new constructor
  // must do the same.
  const AcGeNurbCurve3d& nurbs3d() const { return space<AcGeNurbCurve3d>(); }
  bool isValid() const { return nurbs3d().isValid(); }
  int degree() const { return nurbs3d().degree(); }
  int order() const { return nurbs3d().order(); }
  bool isRational() const { return nurbs3d().isRational(); }
  bool isPeriodic() const { return nurbs3d().isPeriodic(); }
  int numControlPoints() const { return nurbs3d().numControlPoints(); }
  AcGePoint2d controlPointAt(int i) const { return nurbs3d().controlPointAt(i).convert2d(); }
  double weightAt(int i) const { return nurbs3d().weightAt(i); }
  int numKnots() const { return nurbs3d().numKnots(); }
  double knotAt(int i) const { return nurbs3d().knotAt(i); }
  // The reference leads into the wrapped curve, so take a copy of the knots before editing the
  // curve if the old values are still needed.
  const AcGeKnotVector& knots() const { return nurbs3d().knots(); }
  void getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots,
                         AcGePoint2dArray& controlPoints, AcGeDoubleArray& weights) const;
  bool insertKnot(double t) { return space<AcGeNurbCurve3d>().insertKnot(t); }
  // Returns this plane curve and not the space curve's own result, so chained calls stay in 2D.
  AcGeNurbCurve2d& makeClosed() {
    space<AcGeNurbCurve3d>().makeClosed();
    return *this;
  }

  bool hasFitData() const { return nurbs3d().hasFitData(); }
  int numFitPoints() const { return nurbs3d().numFitPoints(); }
  bool getFitPointAt(int i, AcGePoint2d& p) const;
  bool getFitData(AcGePoint2dArray& fitPoints, AcGeTol& fitTolerance, bool& tangentsExist,
                  AcGeVector2d& startTangent, AcGeVector2d& endTangent) const;
  AcGeNurbCurve2d& purgeFitData() {
    space<AcGeNurbCurve3d>().purgeFitData();
    return *this;
  }

  AcGe::EntityId type() const override { return AcGe::kNurbCurve2d; }
  // The caller owns the new object. The narrower return type spares callers that hold an
  // AcGeNurbCurve2d a cast.
  AcGeNurbCurve2d* copy() const override { return new AcGeNurbCurve2d(*this); }
};
