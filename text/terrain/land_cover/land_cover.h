// Land-cover symbols: block references of a kind's symbol on the dots of the grid that the
// pattern "DOTS" lays inside a boundary.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace text {

// The kinds in the order the chooser shows them; each is also its symbol block's name.
extern const std::array<const wchar_t*, 24> kLandCoverKinds;

// Whether a listed point lies closer than 0.001 to the point.
bool NearExistingPoint(const AcGePoint2dArray& points, const AcGePoint2d& point);
// The dots of the pattern "DOTS" at the scale base · 16 inside the boundary (vertices and
// bulges): the midpoints of the evaluated hatch lines, each once.
AcGePoint2dArray landCoverDots(const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges,
                               double patternScaleBase);
// A reference of the block at each dot, scaled by the symbol scale, on the layer. 1 when any was
// appended.
int PlaceLandCoverSymbols(const CString& layer, const AcGePoint2dArray& vertices,
                          const AcGeDoubleArray& bulges, double patternScaleBase,
                          double symbolScale, AcDbObjectId block);

}  // namespace text
