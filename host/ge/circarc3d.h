// AcGeCircArc3d: a circle or circular arc of space. The parameter is the angle from the
// reference vector, counter-clockwise about the normal, from startAng up to endAng.
#pragma once

#include "host/ge/curve3d.h"

class AcGeLinearEnt3d;

class AcGeCircArc3d : public AcGeCurve3d {
 public:
  AcGeCircArc3d() = default;  // the unit circle about the origin in the XY plane
  // A full circle; the reference vector by the arbitrary-axis rule.
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                double radius, double startAngle, double endAngle);
  // From startPoint through pnt to endPoint; collinear points give radius 0.
  AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint);

  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal,
                     const AcGeVector3d& refVec, double radius, double startAngle, double endAngle);
  AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt,
                     const AcGePoint3d& endPoint);
  AcGeCircArc3d& setCenter(const AcGePoint3d& center) {
    center_ = center;
    return *this;
  }
  AcGeCircArc3d& setRadius(double radius) {
    radius_ = radius;
    return *this;
  }
  // Angles taken as given except that endAngle is moved up by turns to lie after startAngle.
  AcGeCircArc3d& setAngles(double startAngle, double endAngle);

  AcGePoint3d center() const { return center_; }
  AcGeVector3d normal() const { return normal_; }
  AcGeVector3d refVec() const { return ref_; }
  double radius() const { return radius_; }
  double startAng() const { return start_; }
  double endAng() const { return end_; }
  AcGePoint3d startPoint() const { return evalPoint(start_); }
  AcGePoint3d endPoint() const { return evalPoint(end_); }
  AcGePoint3d midPoint() const { return evalPoint((start_ + end_) / 2); }
  void getPlane(AcGePlane& plane) const;
  bool isInside(const AcGePoint3d& p,
                const AcGeTol& tol = AcGeContext::gTol) const;  // within the full circle

  // Common points with a line, segment or ray (0, 1 or 2); false when there is none.
  bool intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  // Common points with another arc (0, 1 or 2); false when there is none or the circles coincide.
  bool intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
  AcGeCircArc3d* copy() const override { return new AcGeCircArc3d(*this); }
  void getInterval(AcGeInterval& interval) const override { interval.set(start_, end_); }
  bool setInterval(const AcGeInterval& interval) override;
  AcGeCircArc3d& reverseParam() override;
  AcGeCircArc3d& transformBy(const AcGeMatrix3d& m) override;  // keeps a circle under similarities
  void evaluate(double param, int numDeriv, AcGePoint3d& point,
                AcGeVector3d* derivatives) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& p,
                             const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::closestPointTo;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = 1e-9) const override;
  using AcGeCurve3d::length;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeBoundBlock3d boundBlock() const override;

  // The parameter for an angle about the normal from refVec: the turn of it that lies in the range
  // or, outside the range, that of the nearer end.
  double paramOfAngle(double angle) const;

 private:
  AcGePoint3d center_;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  AcGeVector3d ref_ = AcGeVector3d::kXAxis;
  double radius_ = 1;
  double start_ = 0;
  double end_ = 2 * 3.14159265358979323846;
};
