// Removing repeated points: set-wise (any later repeat, optionally after sorting) and
// consecutive (a point equal to the one after it).
#pragma once

#include "host/ge/gearrays.h"
#include "plandb/helpers/export.h"

// Removes every point that a later point repeats within 0.0001 in x and in y, looking on only
// while x stays within that window; sorts by x, then y first when the flag is 1. Answers 0.
PLANDB_API int M_DelMultPts(int sortFlag, AcGePoint3dArray& points);
PLANDB_API int M_DelMultPts(int sortFlag, AcGePoint2dArray& points);
PLANDB_API int M_DelMultPts(AcGePoint3dArray& points);
// Removes each point that lies within 0.0001 (x-y distance) of the point after it; 1 when one
// was removed. The form with bulges drops the removed point's bulge and answers 0 for lists of
// unequal length.
PLANDB_API int M_DelPlineMultPts(AcGePoint3dArray& points);
PLANDB_API int M_DelPlineMultPts(AcGePoint2dArray& points);
PLANDB_API int M_DelPlineMultPts(AcGePoint2dArray& points, AcGeDoubleArray& bulges);

namespace plandb {

// The set-wise removal with its own tolerance.
int DelMultPtsByTol(int sortFlag, double tolerance, AcGePoint3dArray& points);

}  // namespace plandb
