// AcGeCircArc2d: a circle or circular arc of the plane. Angles are measured from the reference
// vector, counter-clockwise, or clockwise for a clockwise arc; endAng is never below startAng.
#pragma once

#include "host/ge/circarc3d.h"
#include "host/ge/curve2d.h"

class AcGeLinearEnt2d;

class AcGeCircArc2d : public AcGeCurve2d {
 public:
  AcGeCircArc2d();  // the unit circle about the origin
  AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle = 0,
                double endAngle = 2 * 3.14159265358979323846,
                const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  // From startPoint through pnt to endPoint; collinear points give radius 0.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint);
  // From startPoint to endPoint with a polyline bulge: tan of a quarter of the included angle,
  // positive counter-clockwise. A bulge of 0 gives radius 0.
  AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge);

  AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                     const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt,
                     const AcGePoint2d& endPoint);
  AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge);
  AcGeCircArc2d& setCenter(const AcGePoint2d& center);
  AcGeCircArc2d& setRadius(double radius);
  AcGeCircArc2d& setAngles(double startAngle, double endAngle);

  AcGePoint2d center() const { return space<AcGeCircArc3d>().center().convert2d(); }
  double radius() const { return space<AcGeCircArc3d>().radius(); }
  double startAng() const { return space<AcGeCircArc3d>().startAng(); }
  double endAng() const { return space<AcGeCircArc3d>().endAng(); }
  bool isClockWise() const { return space<AcGeCircArc3d>().normal().z < 0; }
  AcGeVector2d refVec() const { return space<AcGeCircArc3d>().refVec().convert2d(); }
  AcGePoint2d startPoint() const { return evalPoint(startAng()); }
  AcGePoint2d endPoint() const { return evalPoint(endAng()); }
  AcGePoint2d midPoint() const { return evalPoint((startAng() + endAng()) / 2); }
  bool isInside(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  bool intersectWith(const AcGeLinearEnt2d& line, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGeCircArc2d& arc, int& numInt, AcGePoint2d& p1, AcGePoint2d& p2,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
  AcGeCircArc2d* copy() const override { return new AcGeCircArc2d(*this); }

  explicit AcGeCircArc2d(const AcGeCircArc3d& flat);  // an arc of the XY plane
};
