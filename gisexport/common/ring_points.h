// The clean-up of a boundary ring before it becomes part of a polygon.
#pragma once

#include "host/ge/gearrays.h"

namespace gisexport {

// Points closer than 0.00001 to the next one are dropped (the last stays), and where a segment
// crosses a later, non-adjacent one the loop between them is cut out at the crossing (z 0).
// The first segment is not tested against the last, which closes the ring. `cleaned` is
// emptied first; always 1.
int CleanRingPoints(const AcGePoint3dArray& points, AcGePoint3dArray& cleaned);

}  // namespace gisexport
