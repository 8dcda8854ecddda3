// Ground shadows of prisms standing on closed polylines.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/db/polyline.h"
#include "host/gi/color.h"
#include "plandb/helpers/export.h"

// Appends the region of the shadow that the footprint, raised to `base` and extruded by `height`,
// casts on the plane at elevation `plane` in sunlight from `altitude` (radians above the
// horizon) and `azimuth` (radians clockwise from the y axis); with cut 1 the footprint is left
// out. The time text goes into the region's "time" xdata. 1 and the id, or 0 with nothing left.
PLANDB_API int M_MakeShadow(CString layer, CString timeText, AcCmColor colour,
                            const AcDbPolyline* footprint, double altitude, double azimuth,
                            double height, double base, double plane, int cut, AcDbObjectId& id);
