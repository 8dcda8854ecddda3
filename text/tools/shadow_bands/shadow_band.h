// Shadow bands: one AcDbPxaShadow along a closed outline, and the three ways of getting outlines.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

namespace text {

// One band along the outline (a repeated closing point is dropped) on the layer; 1 when it was
// appended.
int MakeShadowBand(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, double length,
                   double angle, const CString& layer);

// 1 when at least one band was made.
int ShadowByPoint(double length, double angle, const CString& layer);
int ShadowBySelection(double length, double angle, const CString& layer);
int ShadowByTrace(double length, double angle, const CString& layer);

}  // namespace text
