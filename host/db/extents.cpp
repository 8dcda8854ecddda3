/*
 * Keeps an axis-aligned box that addPoint grows: the first point becomes both corners and later
 * ones push them outward. The constructor, unions and transforms go through it, so their points
 * may come in any order, while set() refuses a reversed pair and leaves the box as it was.
 */
#include "host/db/extents.h"

#include <algorithm>

AcDbExtents::AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) {
  addPoint(min);
  addPoint(max);
}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max) {
  if (min.x > max.x || min.y > max.y || min.z > max.z) return Acad::eInvalidExtents;
  min_ = min;
  max_ = max;
  empty_ = false;
  return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& p) {
  if (empty_) {
    min_ = max_ = p;
    empty_ = false;
    return;
  }
  min_.set(std::min(min_.x, p.x), std::min(min_.y, p.y), std::min(min_.z, p.z));
  max_.set(std::max(max_.x, p.x), std::max(max_.y, p.y), std::max(max_.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& other) {
  if (other.empty_) return;
  addPoint(other.min_);
  addPoint(other.max_);
}

void AcDbExtents::expandBy(const AcGeVector3d& v) {
  if (empty_) return;
  // Both corners are taken before either moves the box.
  const AcGePoint3d low = min_ + v, high = max_ + v;
  addPoint(low);
  addPoint(high);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& m) {
  if (empty_) return;
  AcDbExtents box;
  // Bits 0, 1 and 2 of i pick max over min on x, y and z: i = 5 gives (max, min, max).
  for (int i = 0; i < 8; ++i) {
    AcGePoint3d corner((i & 1) ? max_.x : min_.x, (i & 2) ? max_.y : min_.y,
                       (i & 4) ? max_.z : min_.z);
    box.addPoint(corner.transformBy(m));
  }
  *this = box;
}
