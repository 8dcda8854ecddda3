// Where the elevation tools take their default heights: the existing ground, the design marks,
// the picked point's Z or the last value; and the loop that places the marks.
#pragma once

#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"

namespace object {

enum ElevSource { kGroundSource = 0, kDesignSource = 1, kZSource = 2, kLastSource = 3 };

// The terrain model of sources 0 and 1 as triangles: 1 when points were gathered and
// triangulated; sources 2 and 3 give 0 and an empty list.
int M_BuildElevTin(int source, AcGePoint3dArray& triangles);

// The height a source offers at the point: the model's for 0 and 1 where it interpolates, the
// point's Z for 2, else the fallback.
double sourceHeight(int source, const AcGePoint3dArray& triangles, const AcGePoint3d& point,
                    double fallback);

// dimoutbg (outdoor 1) and diminbg (outdoor 0): marks at picked points until the planner ends.
void M_ElevMarkLoop(int outdoor);

// Picked coordinate marks get the height of the source at their point and show it.
void M_SetZbElev(int source, const AcGePoint3dArray& triangles, double defaultValue);

}  // namespace object
