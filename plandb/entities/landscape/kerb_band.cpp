/*
 * Builds a strip of faces by offsetting each outline segment towards the interior, joining the
 * offset points at the corners, and then emitting the faces. Points are kept in pairs, so segment
 * k has its ends at 2k and 2k+1 in both lists.
 */
#include "plandb/entities/landscape/kerb_band.h"

#include <cmath>

#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/shell_strips.h"

namespace plandb::landscape {

namespace {
constexpr double kLift = 0.01;
}  // namespace

void kerbBand(const AcGePoint3dArray& outline, double width, double base, double height,
              AcGePoint3dArray& vertices, AcGeIntArray& faces) {
  const bool clockwise = M_PolyIsClockWise(outline) != 0;
  // The offset goes left of travel, the interior side of a counter-clockwise outline; a negative
  // width sends it right. From (0,0) to (10,0) a width of 0.3 gives (0,0.3) and (10,0.3).
  if (clockwise) width = -width;
  AcGePoint3dArray outer, inner;
  for (int i = 1; i < outline.length(); ++i) {
    const AcGePoint3d p(outline[i - 1].x, outline[i - 1].y, 0), q(outline[i].x, outline[i].y, 0);
    const double a = M_Angle(p, q);
    AcGePoint3d pIn, qIn;
    M_Polar(p, a + M_PI / 2, width, pIn);
    M_Polar(q, a + M_PI / 2, width, qIn);
    outer.append(p), outer.append(q);
    inner.append(pIn), inner.append(qIn);
  }
  M_DrawGetExtendPts(inner);
  const double top = base + height + kLift;
  auto at = [](const AcGePoint3d& p, double z) { return AcGePoint3d(p.x, p.y, z); };
  for (int k = 0; 2 * k + 1 < outer.length(); ++k) {
    const AcGePoint3d &a = outer[2 * k], &b = outer[2 * k + 1];
    const AcGePoint3d &c = inner[2 * k], &d = inner[2 * k + 1];
    // The two branches swap a with b and c with d, so that for either direction the top faces up
    // and the outer side faces away from the area.
    if (!clockwise) {
      M_AddPoint(at(a, top), at(b, top), at(d, top), at(c, top), vertices, faces);
      M_AddPoint(at(a, base), at(b, base), at(b, top), at(a, top), vertices, faces);
      M_AddPoint(at(d, base), at(c, base), at(c, top), at(d, top), vertices, faces);
    } else {
      M_AddPoint(at(b, top), at(a, top), at(c, top), at(d, top), vertices, faces);
      M_AddPoint(at(b, base), at(a, base), at(a, top), at(b, top), vertices, faces);
      M_AddPoint(at(c, base), at(d, base), at(d, top), at(c, top), vertices, faces);
    }
  }
}

}  // namespace plandb::landscape
