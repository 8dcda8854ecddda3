// Coordinate lists read from a text file and drawn as open polylines.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

namespace text {

// Prints each point as "x,y" with three decimals and appends an open polyline through them.
void DrawPointList(const AcGePoint2dArray& points);

// Reads the file and draws its polylines; false (nothing drawn) when it cannot be read.
bool drawCoordinateFile(const CString& path);

}  // namespace text
