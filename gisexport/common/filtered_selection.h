// The whole drawing's entities that pass a selection filter given as group codes and texts.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"

namespace gisexport {

// Appends to ids, in the selection set's order, every entity of the drawing database (model space
// and every layout) that passes the filter; an entity without an object id is skipped. True when
// at least one id was appended; false also for a filter the codes and texts cannot make.
bool SelectFilteredEntities(const AcGeIntArray& codes, const CStringArray& texts,
                            AcDbObjectIdArray& ids);

}  // namespace gisexport
