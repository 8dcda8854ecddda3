// The four section kinds of a road cross-section and what follows from a row of strip widths:
// the half-widths to the red and edge lines, the totals, the derived road type and a form's name.
// Kind k has 5 + 2k strips from the left edge to the right: w0 and w(n-1) are the green belts,
// w1 and w(n-2) the sidewalks, the strip in the middle is the centre strip.
#pragma once

#include <array>

#include "host/base/cstring.h"

namespace object {

constexpr int kSectionKinds = 4;
constexpr int kMostStrips = 11;
using StripWidths = std::array<double, kMostStrips>;

// The road type indexes of the road extended data.
enum RoadType { kExpressway = 0, kArterial = 1, kSecondary = 2, kBranch = 3, kOtherRoad = 4 };

// Number of strips of the kind: 5, 7, 9 or 11.
int stripCount(int kind);
// The right-hand strip that mirrors a left-hand one (left of the centre strip), else -1.
int mirrorStrip(int kind, int strip);

// Sum of the strips.
double totalWidth(int kind, const StripWidths& widths);
// Width between the red lines: the total less the two green belts.
double redLineWidth(int kind, const StripWidths& widths);

// From the centre line: to the red lines at the outer edges of the sidewalks, and to the edge
// lines at their inner edges.
struct HalfWidths {
  double leftRed = 0, rightRed = 0, leftEdge = 0, rightEdge = 0;
  bool allSet() const { return leftRed != 0 && rightRed != 0 && leftEdge != 0 && rightEdge != 0; }
};
HalfWidths halfWidths(int kind, const StripWidths& widths);

// Below 15 m between the red lines 其它道路, below 25 支路, below 40 次干道, else 主干道.
int derivedRoadType(double redWidth);
// "%.1f/%.1f": the total, then the width between the red lines.
CString totalText(int kind, const StripWidths& widths);
// "%.1f=%s(%s+%s)": the red-line width, the strips between the green belts joined by "+", then
// the two green belts; each strip "%.0f" when whole, else "%.1f".
CString formName(int kind, const StripWidths& widths);

}  // namespace object
