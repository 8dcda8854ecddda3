// The fill colour chooser of the solid fills.
#pragma once

#include "host/gi/color.h"

namespace rgix {

// The host's colour dialog on the colour (index and true colour, no metacolours): 1 and the
// colour replaced when confirmed, else 0.
int M_PickTrueColor(AcCmColor* colour);
// Loads the multi-polygon enabler named in the registered applications when it is registered and
// not loaded yet; false only when loading it failed.
bool M_LoadMPolygonEnabler();

}  // namespace rgix
