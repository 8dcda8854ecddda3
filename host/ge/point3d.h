// AcGePoint3d: a position in space.
#pragma once

#include "host/ge/point2d.h"
#include "host/ge/vector3d.h"

// A forward declaration is enough, because this header takes planes only by reference.
class AcGePlanarEnt;

class AcGePoint3d {
 public:
  double x = 0, y = 0, z = 0;

  AcGePoint3d() = default;
  constexpr AcGePoint3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

  static const AcGePoint3d kOrigin;

  AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  AcGePoint3d& operator+=(const AcGeVector3d& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  AcGePoint3d& operator-=(const AcGeVector3d& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  // Scaling the coordinates moves the point along its line through the origin.
  AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
  // Indexes 0 and 1 give x and y; any other value, even 3 or -1, gives z, so no index fails.
  double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
  double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
  // Equality goes through isEqualTo with the default global tolerance, so it is not transitive: a
  // may equal b and b equal c while a and c differ. Do not pair it with a hash of the exact
  // coordinates.
  bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }

  AcGePoint3d& set(double ax, double ay, double az) {
    x = ax;
    y = ay;
    z = az;
    return *this;
  }
  AcGePoint3d& setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p);
  AcGeVector3d asVector() const { return {x, y, z}; }
  AcGePoint2d convert2d() const { return {x, y}; }  // drops z
  double distanceTo(const AcGePoint3d& p) const { return (p - *this).length(); }
  // Compares the straight distance, not each coordinate, and a distance equal to the limit still
  // matches: (0,0,0) and (3,4,0) are 5 apart and are equal under a tolerance of 5.
  bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
    return distanceTo(p) <= tol.equalPoint();
  }
  // Foot of the perpendicular on the plane.
  AcGePoint3d orthoProject(const AcGePlanarEnt& plane) const;

  AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis,
                        const AcGePoint3d& wrtPoint = kOrigin);
  AcGePoint3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = kOrigin);
  AcGePoint3d& mirror(const AcGePlanarEnt& plane);
  AcGePoint3d& transformBy(const AcGeMatrix3d& m);
};

inline AcGePoint3d operator*(double s, const AcGePoint3d& p) { return p * s; }
