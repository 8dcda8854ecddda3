// The square-grid method of earthwork on one cell: corners carry the difference of their two
// elevations as z; parts of the cell run between the points where that difference is 0.
#pragma once

#include "host/ge/gearrays.h"

namespace plandb::earthwork {

// The five figures, in this order.
enum Figure { kFillVolume, kCutVolume, kNeitherArea, kFillArea, kCutArea, kFigureCount };

// The plan area of the closed polygon through the points; 0 for fewer than 3.
double planArea(const AcGePoint3dArray& points);
// The point between a and b where the difference changes sign, with z 0.
AcGePoint3d zeroPoint(const AcGePoint3d& a, const AcGePoint3d& b);
// The corners with a zero point added on every side whose ends differ strictly in sign.
AcGePoint3dArray withZeroPoints(const AcGePoint3dArray& corners);
// The zero line's points: every corner of difference 0 and every zero point on a side.
AcGePoint3dArray zeroLinePoints(const AcGePoint3dArray& corners);
// Adds one part (fewer than 3 points add nothing): its volume and area to fill when its
// differences sum to 0 or more, else to cut.
void addPart(const AcGePoint3dArray& part, double* figures);
// The figures of a cell; left as they were for fewer than 3 corners.
void cellFigures(const AcGePoint3dArray& corners, double* figures);

}  // namespace plandb::earthwork
