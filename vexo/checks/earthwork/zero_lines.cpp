/*
 * Finds where the difference between two surfaces is zero along the edges of a grid square and
 * joins those points into straight lines. The geometry is worked out apart from the drawing, which
 * only passes each segment on to a layer. Corners run clockwise from the upper left, and y falls
 * towards the bottom edge.
 */
#include "vexo/checks/earthwork/zero_lines.h"

#include <cmath>
#include <optional>

#include "plandb/helpers/entity_creation.h"

namespace vexo {
namespace {

enum Edge { kTop, kRight, kBottom, kLeft };

// The part of an edge before its zero point: differences -1 and 3 give 0.25, or 2.5 along an edge
// of 10. Two zero ends give 0 instead of dividing by zero.
double share(double a, double b) { return a + b == 0 ? 0 : a / (a + b); }

}  // namespace

std::vector<TfSegment> TfZeroLineSegments(const TfCorners& c, const AcGePoint2d& upperLeft,
                                          double s) {
  const double a0 = std::abs(c[0]), a1 = std::abs(c[1]), a2 = std::abs(c[2]), a3 = std::abs(c[3]);
  const double x = upperLeft.x, y = upperLeft.y;
  std::optional<AcGePoint2d> zero[4];
  if (c[0] * c[1] <= 0) zero[kTop] = AcGePoint2d(x + s * share(a0, a1), y);
  if (c[1] * c[2] <= 0) zero[kRight] = AcGePoint2d(x + s, y - s * share(a1, a2));
  if (c[3] * c[2] <= 0) zero[kBottom] = AcGePoint2d(x + s * share(a3, a2), y - s);
  if (c[0] * c[3] <= 0) zero[kLeft] = AcGePoint2d(x, y - s * share(a0, a3));
  std::vector<TfSegment> lines;
  if (zero[kTop] && zero[kRight] && zero[kBottom] && zero[kLeft]) {
    // A larger upper-left and lower-right total cuts off the other two corners; a tie takes the
    // second branch.
    if (a0 + a2 > a1 + a3) {
      lines = {{*zero[kTop], *zero[kRight]}, {*zero[kBottom], *zero[kLeft]}};
    } else {
      lines = {{*zero[kTop], *zero[kLeft]}, {*zero[kBottom], *zero[kRight]}};
    }
    return lines;
  }
  constexpr Edge kPairs[][2] = {{kTop, kRight},    {kTop, kBottom},   {kTop, kLeft},
                                {kRight, kBottom}, {kRight, kLeft}, {kBottom, kLeft}};
  for (const auto& pair : kPairs)
    if (zero[pair[0]] && zero[pair[1]]) lines.emplace_back(*zero[pair[0]], *zero[pair[1]]);
  return lines;
}

void TfDrawZeroLines(const CString& layer, const TfCorners& corners, const AcGePoint2d& upperLeft,
                     double spacing) {
  for (const TfSegment& line : TfZeroLineSegments(corners, upperLeft, spacing))
    M_MakeLine(layer, line.first, line.second);
}

}  // namespace vexo
