// The parcel's setbacks of its four sides (东面退后, 南面退后, 西面退后, 北面退后) under the edges
// that face those sides.
#pragma once

#include "host/ge/gearrays.h"
#include "plandb/entities/land/land.h"

namespace rgix {

// Raises each edge's distance (edge k from outline[k] to the next point) to the setback of the
// side its outside faces, within 45 degrees (an edge facing exactly half-way counts as facing
// south or north). Both are least distances, so the larger holds.
void raiseToSideSetbacks(const AcdbPxaLand& parcel, const AcGePoint2dArray& outline,
                         AcGeDoubleArray& distances);

}  // namespace rgix
