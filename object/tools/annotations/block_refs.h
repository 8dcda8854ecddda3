// A block reference on a layer.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "host/rx/resbuf.h"

namespace object {

// The block at base + offset (x and y; z 0), scaled (sign * s, s, s), rotation 0, on the layer.
// 1 with its name; 0 (nothing left in the drawing) when it could not be appended.
int M_InsertBlockRef(const CString& layer, AcDbObjectId block, const AcGeVector3d& offset,
                     const AcGePoint3d& base, double s, ads_name made, int sign);

}  // namespace object
