// The entities of a named block definition, for copying them into an anonymous block.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace object {

// Appends the ids of the definition's entities and gives its origin: 1 when at least one id was
// added; 0 for an anonymous or empty definition, or one that does not open.
int M_BlockContent(AcDbObjectId block, AcDbObjectIdArray& ids, AcGePoint3d& origin);

}  // namespace object
