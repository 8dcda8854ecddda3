// Kinds of geometric entities and the 3D entity base.
#pragma once

#include "host/ge/matrix3d.h"

namespace AcGe {
enum EntityId {
  kEntity3d,
  kCurve3d,
  kLinearEnt3d,
  kLine3d,
  kLineSeg3d,
  kRay3d,
  kCircArc3d,
  kEllipArc3d,
  kSplineEnt3d,
  kNurbCurve3d,
  kPolyline3d,
  kCompositeCrv3d,
  kPlanarEnt,
  kPlane,
  kEntity2d,
  kCurve2d,
  kLinearEnt2d,
  kLine2d,
  kLineSeg2d,
  kRay2d,
  kCircArc2d,
  kEllipArc2d,
  kSplineEnt2d,
  kNurbCurve2d,
  kPolyline2d,
  kCompositeCrv2d,
};
}  // namespace AcGe

class AcGePlane;

namespace ge_detail {
// Whether an entity of one kind is also of another (its own kind or a base kind).
bool kindIsA(AcGe::EntityId kind, AcGe::EntityId base);
}  // namespace ge_detail

// Base of the geometric entities of space: identity, copying and rigid or general transforms.
class AcGeEntity3d {
 public:
  virtual ~AcGeEntity3d() = default;

  virtual AcGe::EntityId type() const = 0;
  bool isKindOf(AcGe::EntityId kind) const;  // this kind or one of its bases
  virtual AcGeEntity3d* copy() const = 0;    // the caller deletes the copy

  virtual AcGeEntity3d& transformBy(const AcGeMatrix3d& m) = 0;
  AcGeEntity3d& translateBy(const AcGeVector3d& v) {
    return transformBy(AcGeMatrix3d::translation(v));
  }
  AcGeEntity3d& rotateBy(double angle, const AcGeVector3d& axis,
                         const AcGePoint3d& wrtPoint = AcGePoint3d::kOrigin) {
    return transformBy(AcGeMatrix3d::rotation(angle, axis, wrtPoint));
  }
  AcGeEntity3d& mirror(const AcGePlane& plane);
  AcGeEntity3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = AcGePoint3d::kOrigin) {
    return transformBy(AcGeMatrix3d::scaling(factor, wrtPoint));
  }

 protected:
  AcGeEntity3d() = default;
  AcGeEntity3d(const AcGeEntity3d&) = default;
  AcGeEntity3d& operator=(const AcGeEntity3d&) = default;
};
