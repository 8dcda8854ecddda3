// Shows an outline for a moment and asks whether it is the one meant.
#pragma once

#include "host/ge/gearrays.h"

namespace rgix {

// Appends the closed outline (vertex i with bulge i), highlights it and asks
// "\n按Esc取消/<回车确认>:"; the outline is erased again. 1 only for Enter; a picked point, Escape
// or an outline that could not be appended give 0.
int ConfirmBoundary(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);

}  // namespace rgix
