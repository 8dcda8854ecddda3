// The pickfirst selection as the window and the commands keep it: entities picked at the command
// prompt.
#pragma once

#include <vector>

#include "host/db/objectid.h"

// The live entities of the pickfirst selection, in their order.
std::vector<AcDbObjectId> pxaPickfirstIds();
// Makes the entities the pickfirst selection (empty clears it).
void pxaSetPickfirst(const std::vector<AcDbObjectId>& ids);
