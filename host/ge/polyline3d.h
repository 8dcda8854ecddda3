// AcGePolyline3d: straight segments through points; parameter i at point i.
#pragma once

#include "host/ge/curve3d.h"

// The points are the only state; parameters, length and bounds are worked out from them on each
// call, so changing a point needs no further update.
class AcGePolyline3d : public AcGeCurve3d {
 public:
  AcGePolyline3d() = default;
  explicit AcGePolyline3d(const AcGePoint3dArray& points) : points_(points) {}

  int numFitPoints() const { return points_.length(); }
  // Valid indexes run from 0 to numFitPoints() - 1.
  AcGePoint3d fitPointAt(int i) const { return points_[i]; }
  AcGePolyline3d& setFitPointAt(int i, const AcGePoint3d& p) {
    points_[i] = p;
    return *this;
  }
  // The reference shows later changes to the polyline and must not outlive it.
  const AcGePoint3dArray& points() const { return points_; }

  AcGe::EntityId type() const override { return AcGe::kPolyline3d; }
  AcGePolyline3d* copy() const override { return new AcGePolyline3d(*this); }
  void getInterval(AcGeInterval& interval) const override;
  bool setInterval(const AcGeInterval& interval) override;
  // Point i moves to n - 1 - i, so with four points the place at parameter 0.5 is afterwards at
  // 2.5.
  AcGePolyline3d& reverseParam() override {
    points_.reverse();
    return *this;
  }
  AcGePolyline3d& transformBy(const AcGeMatrix3d& m) override;
  void evaluate(double param, int numDeriv, AcGePoint3d& point,
                AcGeVector3d* derivatives) const override;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  // The sum over straight segments needs no approximation, so the tolerance has no effect.
  double length(double fromParam, double toParam, double tol = 1e-9) const override;
  using AcGeCurve3d::length;
  AcGeBoundBlock3d boundBlock() const override;

  void getBreakParams(AcGeDoubleArray& params) const override;

 protected:
  int samplesPerPiece() const override { return 1; }

 private:
  // The result names a real segment only when there are at least two points.
  int segmentAt(double param) const;
  AcGePoint3dArray points_;
};
