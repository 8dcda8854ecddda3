// AcGePlanarEnt and AcGePlane: an unbounded plane with an origin and two in-plane axes.
#pragma once

#include "host/ge/point3d.h"

class AcGePlanarEnt {
 public:
  virtual ~AcGePlanarEnt() = default;

  AcGePoint3d pointOnPlane() const { return origin_; }
  AcGeVector3d normal() const { return normal_; }  // unit, uAxis x vAxis
  // The origin and the two axes that span the plane (not unit when so given).
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const;
  // The point of the plane at (u, v) in its coordinate system.
  AcGePoint3d evalPoint(const AcGePoint2d& uv) const { return origin_ + u_ * uv.x + v_ * uv.y; }
  // Plane coordinates of the foot of the perpendicular from p.
  AcGePoint2d paramOf(const AcGePoint3d& p) const;
  AcGePoint3d closestPointTo(const AcGePoint3d& p) const;
  double signedDistanceTo(const AcGePoint3d& p) const { return (p - origin_).dotProduct(normal_); }
  double distanceTo(const AcGePoint3d& p) const;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // Along direction from p onto the plane; false when the direction runs parallel to it.
  bool project(const AcGePoint3d& p, const AcGeVector3d& direction, AcGePoint3d& result,
               const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isCoplanarTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const;

 protected:
  AcGePlanarEnt() = default;
  void setAxes(const AcGePoint3d& origin, const AcGeVector3d& u, const AcGeVector3d& v);

  AcGePoint3d origin_;
  AcGeVector3d u_ = AcGeVector3d::kXAxis;
  AcGeVector3d v_ = AcGeVector3d::kYAxis;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};

class AcGePlane : public AcGePlanarEnt {
 public:
  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  AcGePlane() = default;  // the world XY plane
  // Through origin with the given normal; in-plane axes by the arbitrary-axis rule.
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  // Through three points: origin, the end of the u axis and the end of the v axis.
  AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& origin, const AcGePoint3d& pntV);
  // ax + by + cz + d = 0
  AcGePlane(double a, double b, double c, double d);

  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  // The ends of the two in-plane axes and the origin.
  void get(AcGePoint3d& pntU, AcGePoint3d& origin, AcGePoint3d& pntV) const {
    pntU = origin_ + u_;
    origin = origin_;
    pntV = origin_ + v_;
  }
  AcGePlane& transformBy(const AcGeMatrix3d& m);
  // The common line as a point and unit direction; false when parallel.
  bool intersectWith(const AcGePlane& other, AcGePoint3d& linePoint, AcGeVector3d& lineDirection,
                     const AcGeTol& tol = AcGeContext::gTol) const;
};
