#include "rgix/lines/setback/side_setbacks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plandb/helpers/polygon_tests.h"

namespace rgix {
namespace {

// The setback of the side that an outward direction of that angle (-pi to pi) faces.
double sideSetback(const AcdbPxaLand& parcel, double angle) {
  constexpr double kEighth = std::numbers::pi / 4;
  double setback = 0;
  if (std::fabs(angle) < kEighth)
    parcel.backDistE(setback);
  else if (angle >= kEighth && angle <= 3 * kEighth)
    parcel.backDistN(setback);
  else if (angle <= -kEighth && angle >= -3 * kEighth)
    parcel.backDistS(setback);
  else
    parcel.backDistW(setback);
  return setback;
}

}  // namespace

void raiseToSideSetbacks(const AcdbPxaLand& parcel, const AcGePoint2dArray& outline,
                         AcGeDoubleArray& distances) {
  const int n = outline.length();
  if (n < 3 || distances.length() != n) return;
  const bool clockwise = M_PolyIsClockWise(outline) != 0;
  for (int k = 0; k < n; ++k) {
    const AcGeVector2d along = outline[(k + 1) % n] - outline[k];
    if (along.isZeroLength()) continue;
    // The outside lies right of the run for a counter-clockwise outline.
    const AcGeVector2d outward = clockwise ? AcGeVector2d(-along.y, along.x)
                                           : AcGeVector2d(along.y, -along.x);
    distances[k] = std::max(distances[k], sideSetback(parcel, std::atan2(outward.y, outward.x)));
  }
}

}  // namespace rgix
