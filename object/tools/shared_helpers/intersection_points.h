// Where two entities cross, neither extended.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"

namespace object {

// Appends the points that lie on both entities: 1 when a point was added, 0 when none was or an
// entity does not open.
int M_InterPtsOfIds(AcDbObjectId first, AcDbObjectId second, AcGePoint3dArray& points);
int M_InterPtsOfNames(const ads_name first, const ads_name second, AcGePoint3dArray& points);

}  // namespace object
