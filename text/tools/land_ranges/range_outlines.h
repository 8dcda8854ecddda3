// Land ranges as point lists, and the file checkregion.dat that holds them.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"

namespace text {

// The outline of the polyline: vertex 0, the end of each line segment, and points at equal
// lengths along each arc (the step at least 0.2, at most 50 points an arc). 1 when a segment
// gave a point; else 0 with the list unchanged.
int SampleRangeOutline(const AcDbPolyline* polyline, double arcStep, AcGePoint2dArray& points);

// The file's bytes: the number of outlines, then each outline's count and its points.
std::vector<BYTE> rangeFileBytes(const std::vector<AcGePoint2dArray>& outlines);

// "checkregion.dat" of the data folder; empty without a data folder.
CString rangeFilePath();

}  // namespace text
