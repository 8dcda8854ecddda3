// The colour number of an entity as the layer commands read it.
#pragma once

#include "host/db/objectid.h"

namespace layer {

// The entity's colour index; by layer: the layer's index (0 when it does not open); by block
// and anything above 255: 0. -1 when the entity does not open.
int entityColourNumber(AcDbObjectId entity);

}  // namespace layer
