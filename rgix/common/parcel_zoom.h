// Showing a parcel: the view zoomed round its index block, and the parcel picked first.
#pragma once

#include "host/db/objectid.h"

namespace rgix {

// Zooms to ±35 by ±20 text heights round the parcel's index-block position, then out to 0.8;
// 1 when the parcel opened.
int M_ZoomToLand(AcDbObjectId id);
// Makes the entity the pickfirst selection with its grips shown.
void M_SelectFirst(AcDbObjectId id);

}  // namespace rgix
