// HatchRoad's work: the band between a red line and the nearest centre lines hatched solid.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace pxa {

// One hatch for one red line; 1 when a hatch was added. A hatch that does not evaluate leaves
// its joined boundary in the drawing; the two connecting lines are erased in any case.
int HatchRoadBand(const CString& layer, AcDbObjectId redLine, const AcDbObjectIdArray& centreLines);

}  // namespace pxa
