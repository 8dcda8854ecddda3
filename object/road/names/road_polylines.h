// Road lines as polylines.
#pragma once

#include "host/db/polyline.h"

namespace object {

// A new polyline (the caller owns it) of the source's vertices, widths 0, with a vertex of bulge
// 0 put before every arc that follows an arc; a closed source gets its start again as the last
// vertex and stays closed.
AcDbPolyline* withStraightsBetweenArcs(const AcDbPolyline& source);

}  // namespace object
