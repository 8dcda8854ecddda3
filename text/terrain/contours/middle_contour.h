// The contour between two adjacent existing contours: samples every two units along the shorter
// one, matched along the longer one from its point nearest the first sample, averaged.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace text {

// The fit points of the middle contour of the two curves; false when they cannot be sampled.
bool middleContourPoints(AcDbObjectId first, AcDbObjectId second, AcGePoint3dArray& points);
// The middle contour as a spline with zero end tangents on the layer; 1 when made.
int MakeMiddleContour(const CString& layer, AcDbObjectId first, AcDbObjectId second);
// One selection of two existing contours and their middle contour; 1 when made.
int PickAdjacentContours();

// A spline through the fit points with zero end tangents on the layer, appended; its id, null
// when appending failed (the spline is then deleted).
AcDbObjectId appendContourSpline(const CString& layer, const AcGePoint3dArray& fitPoints);

}  // namespace text
