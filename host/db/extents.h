// AcDbExtents: the axis-aligned box around an entity in world coordinates.
#pragma once

#include "host/base/status.h"
#include "host/ge/matrix3d.h"
#include "host/ge/point3d.h"

class AcDbExtents {
 public:
  AcDbExtents() = default;  // empty: holds no point
  AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max);

  bool isEmpty() const { return empty_; }
  AcGePoint3d minPoint() const { return min_; }
  AcGePoint3d maxPoint() const { return max_; }
  // Sets the box to exactly min..max; eInvalidExtents when min lies above max on an axis.
  Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max);
  void addPoint(const AcGePoint3d& p);
  void addExt(const AcDbExtents& other);
  void expandBy(const AcGeVector3d& v);
  // The box around the transformed corners.
  void transformBy(const AcGeMatrix3d& m);

 private:
  AcGePoint3d min_, max_;
  bool empty_ = true;
};
