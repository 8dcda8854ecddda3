// The correction of an image's position, size and rotation from picked and true corner points:
// a move from the midpoint M of the picked points to the midpoint N of the true ones, then a
// scale and a rotation about N.
#pragma once

#include "host/ge/point3d.h"

namespace vexo {

struct ImageCorrection {
  AcGePoint3d from;  // M
  AcGePoint3d to;    // N
  double scale = 0;  // 0 when the picked points coincide
  double degrees = 0;
};

// From two picked corners P1, P2 and their true places Q1, Q2.
ImageCorrection TwoPointCorrection(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                   const AcGePoint3d& q1, const AcGePoint3d& q2);
// From the picked lower-left P1, upper-right P2 and lower-right P3 and the true Q1 and Q2 (the
// true lower right being (Q2.x, Q1.y)): the means of the two corners' scales and rotations, each
// rotation brought into -180 to 180 degrees.
ImageCorrection ThreePointCorrection(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                     const AcGePoint3d& p3, const AcGePoint3d& q1,
                                     const AcGePoint3d& q2);

}  // namespace vexo
