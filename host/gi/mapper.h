// How a material's texture is laid on the faces drawn after it.
#pragma once

#include "host/ge/matrix3d.h"

// A material mapper: projection, tiling in U and V, automatic transform and a transform.
class AcGiMapper {
 public:
  enum Projection { kInheritProjection = 0, kPlanar = 1, kBox = 2, kCylinder = 3, kSphere = 4 };
  enum Tiling { kInheritTiling = 0, kTile = 1, kCrop = 2, kClamp = 3, kMirror = 4 };
  enum AutoTransform { kInheritAutoTransform = 0, kNone = 1, kObject = 2, kModel = 4 };

  Projection projection() const { return projection_; }
  void setProjection(Projection projection) { projection_ = projection; }
  Tiling uTiling() const { return uTiling_; }
  void setUTiling(Tiling tiling) { uTiling_ = tiling; }
  Tiling vTiling() const { return vTiling_; }
  void setVTiling(Tiling tiling) { vTiling_ = tiling; }
  AutoTransform autoTransform() const { return autoTransform_; }
  void setAutoTransform(AutoTransform autoTransform) { autoTransform_ = autoTransform; }
  const AcGeMatrix3d& transform() const { return transform_; }  // the identity when never set
  void setTransform(const AcGeMatrix3d& transform) { transform_ = transform; }

  bool operator==(const AcGiMapper& other) const {
    return projection_ == other.projection_ && uTiling_ == other.uTiling_ &&
           vTiling_ == other.vTiling_ && autoTransform_ == other.autoTransform_ &&
           transform_ == other.transform_;
  }

 private:
  Projection projection_ = kPlanar;
  Tiling uTiling_ = kTile;
  Tiling vTiling_ = kTile;
  AutoTransform autoTransform_ = kNone;
  AcGeMatrix3d transform_;
};
