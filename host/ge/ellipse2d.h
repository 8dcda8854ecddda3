// AcGeEllipArc2d: an ellipse or elliptical arc of the plane,
// P(t) = center + majorRadius cos t majorAxis + minorRadius sin t minorAxis.
#pragma once

#include "host/ge/curve2d.h"
#include "host/ge/ellipse3d.h"

// The arc is held as a 3D arc in the XY plane: each constructor hands the base class a new
// AcGeEllipArc3d, and the accessors read it back through space<AcGeEllipArc3d>(), so this class
// adds no fields of its own and the angle rules are those of the 3D arc.
class AcGeEllipArc2d : public AcGeCurve2d {
 public:
  AcGeEllipArc2d() : AcGeCurve2d(new AcGeEllipArc3d) {}
  AcGeEllipArc2d(const AcGePoint2d& center, const AcGeVector2d& majorAxis,
                 const AcGeVector2d& minorAxis, double majorRadius, double minorRadius,
                 double startAngle = 0, double endAngle = 2 * 3.14159265358979323846)
      : AcGeCurve2d(new AcGeEllipArc3d(toPoint3d(center), toVector3d(majorAxis),
                                       toVector3d(minorAxis), majorRadius, minorRadius, startAngle,
                                       endAngle)) {}
  // Stores its own copy, so the caller keeps flat. The arc should lie in the XY plane, since the
  // accessors hand out only 2D parts.
  explicit AcGeEllipArc2d(const AcGeEllipArc3d& flat) : AcGeCurve2d(flat.copy()) {}

  AcGePoint2d center() const { return space<AcGeEllipArc3d>().center().convert2d(); }
  AcGeVector2d majorAxis() const { return space<AcGeEllipArc3d>().majorAxis().convert2d(); }
  AcGeVector2d minorAxis() const { return space<AcGeEllipArc3d>().minorAxis().convert2d(); }
  double majorRadius() const { return space<AcGeEllipArc3d>().majorRadius(); }
  double minorRadius() const { return space<AcGeEllipArc3d>().minorRadius(); }
  double startAng() const { return space<AcGeEllipArc3d>().startAng(); }
  double endAng() const { return space<AcGeEllipArc3d>().endAng(); }
  // The side of the minor axis sets the direction: major (1,0) with minor (0,-1) gives a normal of
  // z = -1, hence clockwise.
  bool isClockWise() const { return space<AcGeEllipArc3d>().normal().z < 0; }
  AcGePoint2d startPoint() const { return evalPoint(startAng()); }
  AcGePoint2d endPoint() const { return evalPoint(endAng()); }
  bool isCircular(const AcGeTol& tol = AcGeContext::gTol) const {
    return space<AcGeEllipArc3d>().isCircular(tol);
  }

  AcGe::EntityId type() const override { return AcGe::kEllipArc2d; }
  AcGeEllipArc2d* copy() const override { return new AcGeEllipArc2d(*this); }
};
