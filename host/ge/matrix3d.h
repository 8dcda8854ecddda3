// AcGeMatrix3d: a 4x4 transform of space (points as columns, applied as m * p).
#pragma once

#include "host/ge/point3d.h"

class AcGePlanarEnt;
class AcGeLine3d;

class AcGeMatrix3d {
 public:
  double entry[4][4];

  AcGeMatrix3d();  // identity
  static const AcGeMatrix3d kIdentity;

  double operator()(int row, int column) const { return entry[row][column]; }
  double& operator()(int row, int column) { return entry[row][column]; }
  AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
  AcGeMatrix3d& operator*=(const AcGeMatrix3d& m) { return *this = *this * m; }
  bool operator==(const AcGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const AcGeMatrix3d& m) const { return !isEqualTo(m); }

  AcGeMatrix3d& setToIdentity();
  AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left) { return *this = left * *this; }
  AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right) { return *this = *this * right; }
  AcGeMatrix3d& setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b) { return *this = a * b; }

  AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
  // Rotation by angle (radians, right-handed) about the axis through center.
  AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis,
                              const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToScaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  AcGeMatrix3d& setToMirroring(const AcGePlanarEnt& plane);
  AcGeMatrix3d& setToMirroring(const AcGePoint3d& center);  // point reflection
  AcGeMatrix3d& setToMirroring(const AcGeLine3d& line);     // half turn about the line
  // Maps the first coordinate system onto the second (origin to origin, axis to axis).
  AcGeMatrix3d& setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                   const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                   const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                   const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
  // Columns are the axes and the origin: maps world coordinates of the system to world points.
  AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                               const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                      AcGeVector3d& zAxis) const;
  // Maps the plane's coordinate system (arbitrary-axis rule for a normal) to the world XY plane.
  AcGeMatrix3d& setToWorldToPlane(const AcGeVector3d& normal);
  AcGeMatrix3d& setToWorldToPlane(const AcGePlanarEnt& plane);
  AcGeMatrix3d& setToPlaneToWorld(const AcGeVector3d& normal);
  AcGeMatrix3d& setToPlaneToWorld(const AcGePlanarEnt& plane);

  static AcGeMatrix3d translation(const AcGeVector3d& v);
  static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                               const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d scaling(double factor, const AcGePoint3d& center = AcGePoint3d::kOrigin);
  static AcGeMatrix3d mirroring(const AcGePlanarEnt& plane);
  static AcGeMatrix3d mirroring(const AcGePoint3d& center);
  static AcGeMatrix3d mirroring(const AcGeLine3d& line);
  static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                    const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                    const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                    const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis);
  static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);
  static AcGeMatrix3d worldToPlane(const AcGePlanarEnt& plane);
  static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
  static AcGeMatrix3d planeToWorld(const AcGePlanarEnt& plane);

  AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
  double det() const;
  // The inverse; a singular matrix comes back unchanged.
  AcGeMatrix3d inverse() const;
  AcGeMatrix3d& invert();
  // Inverse into result; false (result untouched) when singular.
  bool inverse(AcGeMatrix3d& result, double tol = 1e-14) const;
  AcGeMatrix3d transpose() const;
  AcGeMatrix3d& transposeIt() { return *this = transpose(); }
  bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
  // Affine with mutually perpendicular axes of equal length (rotations, mirrors, uniform scales).
  bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;  // axes perpendicular
  double scale() const;                                              // the largest axis length
  double norm() const;                                               // the largest absolute entry
};
