// AcGeBoundBlock3d: an axis-aligned box, the extents of geometry.
#pragma once

#include "host/ge/point3d.h"

class AcGeBoundBlock3d {
 public:
  AcGeBoundBlock3d() = default;  // empty: holds no point
  AcGeBoundBlock3d(const AcGePoint3d& p1, const AcGePoint3d& p2) { set(p1, p2); }

  bool isEmpty() const { return empty_; }
  // The box spanned by two corners in any order.
  AcGeBoundBlock3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2);
  AcGeBoundBlock3d& extend(const AcGePoint3d& p);
  AcGeBoundBlock3d& extend(const AcGeBoundBlock3d& other);
  // Grows each side by distance.
  AcGeBoundBlock3d& swell(double distance);
  void getMinMaxPoints(AcGePoint3d& minPoint, AcGePoint3d& maxPoint) const;
  AcGePoint3d minPoint() const { return min_; }
  AcGePoint3d maxPoint() const { return max_; }
  bool contains(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isDisjoint(const AcGeBoundBlock3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  // Box of the transformed corners.
  AcGeBoundBlock3d& transformBy(const AcGeMatrix3d& m);

 private:
  AcGePoint3d min_, max_;
  bool empty_ = true;
};
