// Selections of the sheet tools at the host's own "Select objects:" prompt.
#pragma once

#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace rgix {

// The entities passing the filter (which the call releases), in selection order; RTNORM with at
// least one, RTCAN when cancelled, RTERROR for none.
int selectObjects(resbuf* filter, AcDbObjectIdArray& ids);
// The same for one pick (the host's single-selection mode).
int selectOneObject(resbuf* filter, AcDbObjectIdArray& ids);

}  // namespace rgix
