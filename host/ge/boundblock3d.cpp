// Axis-aligned extents.
#include "host/ge/boundblock3d.h"

#include <algorithm>

#include "host/ge/matrix3d.h"

AcGeBoundBlock3d& AcGeBoundBlock3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  // Marking the box empty makes the first extend overwrite the old corners instead of growing
  // them.
  empty_ = true;
  extend(p1);
  return extend(p2);
}

AcGeBoundBlock3d& AcGeBoundBlock3d::extend(const AcGePoint3d& p) {
  if (empty_) {
    min_ = max_ = p;
    empty_ = false;
    return *this;
  }
  for (int i = 0; i < 3; ++i) {
    min_[i] = std::min(min_[i], p[i]);
    max_[i] = std::max(max_[i], p[i]);
  }
  return *this;
}

AcGeBoundBlock3d& AcGeBoundBlock3d::extend(const AcGeBoundBlock3d& other) {
  // The corners of an empty block bound nothing and must not be merged in.
  if (other.empty_) return *this;
  extend(other.min_);
  return extend(other.max_);
}

AcGeBoundBlock3d& AcGeBoundBlock3d::swell(double distance) {
  if (empty_) return *this;
  AcGeVector3d d(distance, distance, distance);
  min_ -= d;
  max_ += d;
  return *this;
}

void AcGeBoundBlock3d::getMinMaxPoints(AcGePoint3d& minPoint, AcGePoint3d& maxPoint) const {
  minPoint = min_;
  maxPoint = max_;
}

bool AcGeBoundBlock3d::contains(const AcGePoint3d& p, const AcGeTol& tol) const {
  if (empty_) return false;
  for (int i = 0; i < 3; ++i)
    if (p[i] < min_[i] - tol.equalPoint() || p[i] > max_[i] + tol.equalPoint()) return false;
  return true;
}

bool AcGeBoundBlock3d::isDisjoint(const AcGeBoundBlock3d& other, const AcGeTol& tol) const {
  // An empty block is disjoint from every block, even another empty one.
  if (empty_ || other.empty_) return true;
  // A gap wider than the tolerance along one axis is enough to part the boxes; touching boxes are
  // not disjoint.
  for (int i = 0; i < 3; ++i)
    if (other.min_[i] > max_[i] + tol.equalPoint() || other.max_[i] < min_[i] - tol.equalPoint())
      return true;
  return false;
}

AcGeBoundBlock3d& AcGeBoundBlock3d::transformBy(const AcGeMatrix3d& m) {
  if (empty_) return *this;
  // Built apart, because the loop still reads the old corners.
  AcGeBoundBlock3d out;
  // Bits 0, 1 and 2 pick the larger x, y and z: corner 5 is max x, min y, max z. All eight are
  // needed, since a rotation can make any of them extreme.
  for (int corner = 0; corner < 8; ++corner) {
    AcGePoint3d p((corner & 1) ? max_.x : min_.x, (corner & 2) ? max_.y : min_.y,
                  (corner & 4) ? max_.z : min_.z);
    out.extend(p.transformBy(m));
  }
  return *this = out;
}
