// The radius dimension of one arc.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace object {

// The radius of an arc, or of a polyline whose first segment is an arc, dimensioned at the
// middle of that arc; circles and other entities give nothing (0).
int M_DimArcRadius(const CString& layer, AcDbObjectId style, AcDbObjectId arc, double h);

}  // namespace object
