// The entities of one planning kind: a fixed filter of standard layer keys, entity types and a
// block name, run over the whole drawing without asking the user.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"

namespace gisexport::planning {

// Appends one filter item: for code 8 the text is a standard layer key and its layer name is
// appended (no layer is made; a key the table lacks names a layer of its own), else the text.
void AddFilterItem(int code, CString text, AcGeIntArray& codes, CStringArray& texts);

// The filter of the kind as items; false for an id outside 1 to 61.
bool BuildKindFilter(int kindId, AcGeIntArray& codes, CStringArray& texts);

// Appends the kind's entities to ids (ids already there stay ahead). 1 when any was appended,
// else 0; an id outside 1 to 61 selects nothing.
int SelectKindEntities(int kindId, AcDbObjectIdArray& ids);

// Appends the system's own entities the kind takes beside its filter's: the current-state land
// parcels for kind 1, the other parcels and the street blocks for kind 18, every parcel and street
// block for the control-index kinds (22, 23). 1 when any was appended, else 0.
int SelectKindParcels(int kindId, AcDbObjectIdArray& ids);

}  // namespace gisexport::planning
