// The column heads of a table of parcel attributes.
#pragma once

#include "host/win/arrays.h"

namespace rgix {

// "序号", then each attribute's name with its unit in brackets, with a parallel list of sum kinds
// (0 not summed, 1 as a whole number, 2 as a real); both emptied first.
void M_GetLandFieldHeads(CStringArray& heads, CUIntArray& sumKinds);

}  // namespace rgix
