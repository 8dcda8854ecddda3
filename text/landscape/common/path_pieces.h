// The pieces of a path picked point by point: straight from one point to the next, or an arc
// through three points, and the four-cornered outline of a piece of a width.
#pragma once

#include <optional>

#include "host/ge/point2d.h"

namespace text {

// The arc from S through M to E about its centre: the angles from the centre to S and E, the
// sweep (positive) and the turning direction (+1 counterclockwise, -1 clockwise).
struct ThreePointArc {
  AcGePoint2d centre;
  double startAngle = 0;
  double endAngle = 0;
  double sweep = 0;
  int direction = 1;

  // The bulge of the arc from S to E: direction · tan(sweep / 4).
  double bulge() const;
};

// None when the three points lie on one line.
std::optional<ThreePointArc> arcThroughThree(const AcGePoint2d& s, const AcGePoint2d& m,
                                             const AcGePoint2d& e);

// The outline of a piece: V1 and V2 along one side, V3 and V4 back along the other; the bulges
// of V1 (towards V2) and V3 (towards V4), the others 0.
struct PieceOutline {
  AcGePoint2d v[4];
  double bulge1 = 0;
  double bulge3 = 0;
};

// A straight piece from a to b, half the width on either side.
PieceOutline straightPiece(const AcGePoint2d& a, const AcGePoint2d& b, double width);
// An annular sector along the arc through s, m and e; three points on one line give the
// straight piece from s to e.
PieceOutline arcPiece(const AcGePoint2d& s, const AcGePoint2d& m, const AcGePoint2d& e,
                      double width);

}  // namespace text
