// Standard layer colours and parcels back on their land-use code layers.
#pragma once

#include "host/db/objectid.h"

class AcDbDatabase;

namespace rgix {

// Gives every layer of the standard layer table its standard colour; other layers keep theirs.
void resetStandardLayerColors(AcDbDatabase* db);
// Moves each parcel onto the layer of its land-use code (unless it is there in any case) and
// makes its colour ByLayer.
void putLandsOnCodeLayers(const AcDbObjectIdArray& lands);

}  // namespace rgix
