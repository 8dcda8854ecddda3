// Placing a block reference as INSERT and XREF Attach ask for it.
#pragma once

#include "host/db/objectid.h"

class AcDbBlockReference;

// Asks the insertion point (with the options Basepoint, Scale, X, Y and Rotate before it), the
// X and Y scale factors and the rotation, and gives a new reference of the block placed so, not
// yet in a database; null when cancelled.
AcDbBlockReference* pxaAskPlacedReference(AcDbObjectId block);
