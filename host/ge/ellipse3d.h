// AcGeEllipArc3d: an ellipse or elliptical arc of space,
// P(t) = center + majorRadius cos t majorAxis + minorRadius sin t minorAxis, t from startAng to
// endAng.
#pragma once

#include "host/ge/curve3d.h"

class AcGeCircArc3d;

// The arc is stored as a centre, two perpendicular unit axes, their radii and an angle range. The
// parameter is the angle t of the formula, which on a true ellipse is not the polar angle of the
// point: with radii 2 and 1, t = pi/4 lies at about (1.41, 0.71).
class AcGeEllipArc3d : public AcGeCurve3d {
 public:
  AcGeEllipArc3d() = default;  // the unit circle about the origin in the XY plane
  AcGeEllipArc3d(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                 const AcGeVector3d& minorAxis, double majorRadius, double minorRadius,
                 double startAngle = 0, double endAngle = 2 * 3.14159265358979323846);
  explicit AcGeEllipArc3d(const AcGeCircArc3d& arc);

  AcGeEllipArc3d& set(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                      const AcGeVector3d& minorAxis, double majorRadius, double minorRadius,
                      double startAngle = 0, double endAngle = 2 * 3.14159265358979323846);
  // Changes only the range; the end angle goes through pxaSweepEnd together with the start.
  AcGeEllipArc3d& setAngles(double startAngle, double endAngle);

  AcGePoint3d center() const { return center_; }
  AcGeVector3d majorAxis() const { return major_; }  // unit
  AcGeVector3d minorAxis() const { return minor_; }  // unit
  // Already unit length, as the axes are perpendicular unit vectors. It points to the side from
  // which t runs counter-clockwise, so reverseParam() turns it over.
  AcGeVector3d normal() const { return major_.crossProduct(minor_); }
  double majorRadius() const { return a_; }
  double minorRadius() const { return b_; }
  double startAng() const { return start_; }
  double endAng() const { return end_; }
  AcGePoint3d startPoint() const { return evalPoint(start_); }
  AcGePoint3d endPoint() const { return evalPoint(end_); }
  bool isCircular(const AcGeTol& tol = AcGeContext::gTol) const;
  void getPlane(AcGePlane& plane) const;

  AcGe::EntityId type() const override { return AcGe::kEllipArc3d; }
  AcGeEllipArc3d* copy() const override { return new AcGeEllipArc3d(*this); }
  void getInterval(AcGeInterval& interval) const override { interval.set(start_, end_); }
  bool setInterval(const AcGeInterval& interval) override;
  AcGeEllipArc3d& reverseParam() override;
  // The radii, axes and angles may all change, not just the centre, so angles read before the call
  // may no longer name the same points.
  AcGeEllipArc3d& transformBy(const AcGeMatrix3d& m) override;  // any affine map keeps an ellipse
  void evaluate(double param, int numDeriv, AcGePoint3d& point,
                AcGeVector3d* derivatives) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isPlanar(AcGePlane& plane, const AcGeTol& tol = AcGeContext::gTol) const override;

 private:
  AcGePoint3d center_;
  AcGeVector3d major_ = AcGeVector3d::kXAxis;
  AcGeVector3d minor_ = AcGeVector3d::kYAxis;
  // Radii along major_ and minor_. set() keeps them in the order given, while transformBy() leaves
  // the longer in a_.
  double a_ = 1, b_ = 1;
  // Angles in radians, not reduced to 0..2 pi: reverseParam() and transformBy() can make them
  // negative. The sweep is end_ - start_.
  double start_ = 0;
  double end_ = 2 * 3.14159265358979323846;
};
