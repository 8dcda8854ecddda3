// Points in the plane and in space.
#include "host/ge/matrix2d.h"
#include "host/ge/matrix3d.h"
#include "host/ge/plane.h"

const AcGePoint2d AcGePoint2d::kOrigin(0, 0);
const AcGePoint3d AcGePoint3d::kOrigin(0, 0, 0);

AcGePoint2d& AcGePoint2d::setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p) {
  const auto& e = m.entry;
  // The homogeneous weight: a bottom row of 0, 0, 1 makes it 1, and a projective matrix varies it
  // from point to point. A weight of 0 is replaced by 1 to avoid dividing by zero.
  double w = e[2][0] * p.x + e[2][1] * p.y + e[2][2];
  if (w == 0) w = 1;
  return set((e[0][0] * p.x + e[0][1] * p.y + e[0][2]) / w,
             (e[1][0] * p.x + e[1][1] * p.y + e[1][2]) / w);
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& m) {
  return setToProduct(m, AcGePoint2d(*this));
}

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& wrtPoint) {
  // Only the offset from wrtPoint is turned: (3, 1) about (1, 1) by a quarter turn becomes (1, 3).
  return *this = wrtPoint + (*this - wrtPoint).rotateBy(angle);
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& wrtPoint) {
  // A factor of 0 lands on wrtPoint, and a negative one on its far side.
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

AcGePoint2d& AcGePoint2d::mirror(const AcGePoint2d& linePoint, const AcGeVector2d& lineDirection) {
  return *this = linePoint + (*this - linePoint).mirror(lineDirection);
}

AcGePoint3d& AcGePoint3d::setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p) {
  const auto& e = m.entry;
  double w = e[3][0] * p.x + e[3][1] * p.y + e[3][2] * p.z + e[3][3];
  if (w == 0) w = 1;
  // The sums are worked out before set() stores them, so p may be this very point.
  return set((e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3]) / w,
             (e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3]) / w,
             (e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3]) / w);
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
  return setToProduct(m, AcGePoint3d(*this));
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis,
                                   const AcGePoint3d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint).rotateBy(angle, axis);
}

AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlanarEnt& plane) {
  // The signed distance makes this work from either side, given a unit normal: z = 5 over the
  // plane z = 2 moves down by 6 to z = -1.
  return *this -= plane.normal() * (2 * plane.signedDistanceTo(*this));
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlanarEnt& plane) const {
  return plane.closestPointTo(*this);
}
