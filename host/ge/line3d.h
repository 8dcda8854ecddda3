// Straight curves of space: the unbounded line, the segment and the ray, P(t) = origin + t *
// direction.
#pragma once

#include "host/ge/curve3d.h"

// Common base of the straight space curves, which all store an origin and a direction and differ
// in the parameter range that getInterval reports. The shared queries read that range, so
// intersections and closest points respect the ends of segments and rays without knowing the type.
class AcGeLinearEnt3d : public AcGeCurve3d {
 public:
  AcGePoint3d pointOnLine() const { return origin_; }
  // Use dir_ instead wherever parameters are involved, as its length is part of them.
  AcGeVector3d direction() const { return dir_.normal(); }  // unit

  bool isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isColinearTo(const AcGeLinearEnt3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  // The single common point within both ranges; false when parallel, skew or apart.
  bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& intPt,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // False when the line runs parallel to the plane, even if it lies in it, or when the crossing
  // falls outside the range; intPt is then left alone.
  bool intersectWith(const AcGePlanarEnt& plane, AcGePoint3d& intPt,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  AcGePoint3d closestPointTo(const AcGePoint3d& p,
                             const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::closestPointTo;
  // Limited to the curve's range, so the parameter can always be evaluated on the curve.
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = 1e-9) const override;
  using AcGeCurve3d::length;
  void evaluate(double param, int numDeriv, AcGePoint3d& point,
                AcGeVector3d* derivatives) const override;
  AcGeLinearEnt3d& transformBy(const AcGeMatrix3d& m) override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;

 protected:
  // Protected so that only the concrete curves can be made.
  AcGeLinearEnt3d() = default;
  AcGeLinearEnt3d(const AcGePoint3d& origin, const AcGeVector3d& dir)
      : origin_(origin), dir_(dir) {}
  int samplesPerPiece() const override { return 2; }

  // The point at parameter 0.
  AcGePoint3d origin_;
  // Not normalised: its length is the distance covered per unit of parameter, and for a segment it
  // is the whole way from start to end.
  AcGeVector3d dir_ = AcGeVector3d::kXAxis;
};

// Line without ends; every parameter is valid.
class AcGeLine3d : public AcGeLinearEnt3d {
 public:
  static const AcGeLine3d kXAxis;
  static const AcGeLine3d kYAxis;
  static const AcGeLine3d kZAxis;

  AcGeLine3d() = default;  // the X axis
  AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& direction)
      : AcGeLinearEnt3d(point, direction) {}
  AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}
  AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& direction);
  AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }

  AcGe::EntityId type() const override { return AcGe::kLine3d; }
  AcGeLine3d* copy() const override { return new AcGeLine3d(*this); }
  void getInterval(AcGeInterval& interval) const override { interval.setUnbounded(); }
  // An unbounded line cannot be trimmed, so the request is refused and nothing changes.
  bool setInterval(const AcGeInterval&) override { return false; }
  AcGeLine3d& reverseParam() override {
    // The origin stays, so the point once at t is now at -t.
    dir_ = -dir_;
    return *this;
  }
};

// Segment over parameters 0 to 1. The end is not stored but derived as origin plus direction, so
// changing origin_ alone moves both ends.
class AcGeLineSeg3d : public AcGeLinearEnt3d {
 public:
  AcGeLineSeg3d() : AcGeLinearEnt3d({}, AcGeVector3d::kXAxis) {}  // (0,0,0) to (1,0,0)
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end)
      : AcGeLinearEnt3d(start, end - start) {}
  // The vector leads from start to end, so its length is the segment's length.
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGeVector3d& v) : AcGeLinearEnt3d(start, v) {}
  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);

  AcGePoint3d startPoint() const { return origin_; }
  AcGePoint3d endPoint() const { return origin_ + dir_; }
  AcGePoint3d midPoint() const { return origin_ + dir_ * 0.5; }
  // Hides the inherited ranged overload, which the using-declaration restores.
  double length() const { return dir_.length(); }
  using AcGeLinearEnt3d::length;

  AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
  AcGeLineSeg3d* copy() const override { return new AcGeLineSeg3d(*this); }
  void getInterval(AcGeInterval& interval) const override { interval.set(0, 1); }
  bool setInterval(const AcGeInterval& interval) override;  // the part between two parameters
  AcGeLineSeg3d& reverseParam() override;
  AcGeBoundBlock3d boundBlock() const override { return {startPoint(), endPoint()}; }
};

// Half-line from its origin, over parameters from 0 up.
class AcGeRay3d : public AcGeLinearEnt3d {
 public:
  AcGeRay3d() = default;
  AcGeRay3d(const AcGePoint3d& point, const AcGeVector3d& direction)
      : AcGeLinearEnt3d(point, direction) {}
  // The ray goes through p2, at parameter 1, and on past it.
  AcGeRay3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}

  AcGe::EntityId type() const override { return AcGe::kRay3d; }
  AcGeRay3d* copy() const override { return new AcGeRay3d(*this); }
  // Clearing first matters: the caller's interval may still carry an upper bound.
  void getInterval(AcGeInterval& interval) const override { interval.setUnbounded().setLower(0); }
  // Refused, as a trimmed ray would no longer be a ray.
  bool setInterval(const AcGeInterval&) override { return false; }
  AcGeRay3d& reverseParam() override {
    dir_ = -dir_;
    return *this;
  }
};
