// Evaluation of a hatch pattern into line segments inside boundary loops.
#pragma once

#include <vector>

#include "host/base/status.h"
#include "host/ge/hatch_pattern.h"
#include "host/ge/region_outline.h"

// A pattern evaluation making more segments than this is refused as too dense.
constexpr long kHatchMaxSegments = 1000000;

// A drawn dash of a pattern line; start equals end for a dot.
struct HatchSegment {
  AcGePoint2d start, end;
};

// Lines of the pattern (scaled, then turned by angle in radians about origin) clipped to the
// loops by the normal style: a point is filled when it lies inside an odd number of loops, so
// islands stay empty and islands within islands are filled again. Loops are taken as closed.
// A solid pattern gives no segments. eHatchTooDense (and no segments) when more than
// kHatchMaxSegments would be made; eInvalidInput for a scale that is not positive.
Acad::ErrorStatus evaluateHatchPattern(const std::vector<Outline>& loops,
                                       const HatchPattern& pattern, double scale, double angle,
                                       const AcGePoint2d& origin,
                                       std::vector<HatchSegment>& segments);

// Area filled by loops under the normal style (odd-even nesting), arcs counted exactly; the
// loops may nest but must not cross.
double hatchLoopsArea(const std::vector<Outline>& loops);
