// What the layout commands share: asking for objects of one kind.
#pragma once

#include "host/db/objectid.h"

class AcRxClass;

// The objects of the kind among those selected ("Select objects:"); empty when none.
AcDbObjectIdArray pxaSelectOfKind(const AcRxClass* kind);
