// The entities of one layer mapping: a selection filter built from the mapping's CAD layer and
// object type key, run over the whole drawing.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"

namespace gisexport {

// Appends one filter item: the group code to the codes and the text to the texts.
void AddFilterItem(int code, CString text, AcGeIntArray& codes, CStringArray& texts);

// Appends to ids, in the selection set's order, the entities of the whole drawing (model space
// and every layout) on the layer that are of the key's type: "ALLLINE" the curves, "ALLTEXT"
// texts, multi-line texts and attribute definitions (keys without regard to case), any other
// key the entities of that DXF name. Layer and type match as the host's filter matches them,
// wild cards included. True when at least one entity was appended.
bool SelectLayerEntities(CString layer, CString key, AcDbObjectIdArray& ids);

}  // namespace gisexport
