// Picking one land parcel at the command line.
#pragma once

#include "host/db/objectid.h"

namespace rgix {

// Asks for one parcel; 1 and its id, else 0 after saying the pick was no parcel.
int pickOneLand(AcDbObjectId& id);

}  // namespace rgix
