// How a material's texture is laid on the faces drawn after it.
#pragma once

#include <array>

// A material mapper: projection, tiling in U and V, automatic transform, and a 4x4 transform held
// as plain rows so that this header does not pull in the geometry types.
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
  // Row-major transform; the identity when never set.
  const std::array<double, 16>& transform() const { return transform_; }
  void setTransform(const std::array<double, 16>& rowMajor) { transform_ = rowMajor; }

  bool operator==(const AcGiMapper&) const = default;

private:
  Projection projection_ = kPlanar;
  Tiling uTiling_ = kTile;
  Tiling vTiling_ = kTile;
  AutoTransform autoTransform_ = kNone;
  std::array<double, 16> transform_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};
