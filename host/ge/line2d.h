// Straight curves of the plane: the unbounded line, the segment and the ray, P(t) = origin + t *
// direction.
#pragma once

#include "host/ge/curve2d.h"
#include "host/ge/line3d.h"

// Common base of the straight plane curves. It has no geometry of its own: a derived class hands a
// matching space curve to the constructor, and the methods here ask that curve and drop z from its
// answers. The wrapped type must fit the derived class, since space<>() is called with that type.
class AcGeLinearEnt2d : public AcGeCurve2d {
 public:
  AcGePoint2d pointOnLine() const { return space<AcGeLinearEnt3d>().pointOnLine().convert2d(); }
  // Normalised, so it does not show the parameter scale, which follows the length of the stored
  // direction.
  AcGeVector2d direction() const {
    return space<AcGeLinearEnt3d>().direction().convert2d();
  }  // unit

  bool isParallelTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  // Compares the carriers only; two segments far apart on one line are colinear.
  bool isColinearTo(const AcGeLinearEnt2d& line, const AcGeTol& tol = AcGeContext::gTol) const;
  // The single common point within both ranges; false when parallel or apart.
  bool intersectWith(const AcGeLinearEnt2d& line, AcGePoint2d& intPt,
                     const AcGeTol& tol = AcGeContext::gTol) const;

 protected:
  using AcGeCurve2d::AcGeCurve2d;
};

// Unbounded line over an AcGeLine3d.
class AcGeLine2d : public AcGeLinearEnt2d {
 public:
  static const AcGeLine2d kXAxis;
  static const AcGeLine2d kYAxis;

  AcGeLine2d() : AcGeLinearEnt2d(new AcGeLine3d) {}  // the X axis
  AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& direction)
      : AcGeLinearEnt2d(new AcGeLine3d(toPoint3d(point), toVector3d(direction))) {}
  // Parameter 0 falls on p1 and 1 on p2.
  AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLine2d(p1, p2 - p1) {}
  AcGeLine2d& set(const AcGePoint2d& point, const AcGeVector2d& direction);
  AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }

  AcGe::EntityId type() const override { return AcGe::kLine2d; }
  // A new object, which the caller must delete.
  AcGeLine2d* copy() const override { return new AcGeLine2d(*this); }
};

// Segment over an AcGeLineSeg3d, with parameters 0 to 1 from start to end.
class AcGeLineSeg2d : public AcGeLinearEnt2d {
 public:
  AcGeLineSeg2d() : AcGeLinearEnt2d(new AcGeLineSeg3d) {}  // (0,0) to (1,0)
  AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end)
      : AcGeLinearEnt2d(new AcGeLineSeg3d(toPoint3d(start), toPoint3d(end))) {}
  AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);

  AcGePoint2d startPoint() const { return space<AcGeLineSeg3d>().startPoint().convert2d(); }
  AcGePoint2d endPoint() const { return space<AcGeLineSeg3d>().endPoint().convert2d(); }
  AcGePoint2d midPoint() const { return space<AcGeLineSeg3d>().midPoint().convert2d(); }
  // Declaring this hides the inherited overloads of length, so the using-declaration next to it is
  // needed to bring them back.
  double length() const { return space<AcGeLineSeg3d>().length(); }
  using AcGeCurve2d::length;

  AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
  AcGeLineSeg2d* copy() const override { return new AcGeLineSeg2d(*this); }
};

// Half-line over an AcGeRay3d, running from its point at parameter 0 without end.
class AcGeRay2d : public AcGeLinearEnt2d {
 public:
  AcGeRay2d() : AcGeLinearEnt2d(new AcGeRay3d) {}
  AcGeRay2d(const AcGePoint2d& point, const AcGeVector2d& direction)
      : AcGeLinearEnt2d(new AcGeRay3d(toPoint3d(point), toVector3d(direction))) {}
  // The second point gives only direction and parameter scale; the ray runs on past it.
  AcGeRay2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeRay2d(p1, p2 - p1) {}

  AcGe::EntityId type() const override { return AcGe::kRay2d; }
  AcGeRay2d* copy() const override { return new AcGeRay2d(*this); }
};
