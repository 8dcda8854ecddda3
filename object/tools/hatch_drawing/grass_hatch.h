// Grass hatches: a circle of AR-SAND on the layer of GN-GRS, made about the origin to be dragged.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace object {

// A non-associative hatch of the pattern, a full circle of the diameter about the origin, at the
// pattern scale, angle 0; true with its id when appended.
bool MakeGrassHatch(const CString& layer, double diameter, const wchar_t* pattern, double scale,
                    AcDbObjectId& id);

}  // namespace object
