// The flower bed: its boundary, an inner line a double-line width inside it and a hatched grass
// edge a tooth length inside it whose tufts point out towards the boundary.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

class AcDbCurve;

namespace text {

// The bed inside the curve; a curve not yet in the drawing is appended when the bed was drawn.
// 1 when at least one hatched grass edge was made.
int DrawFlowerBed(const CString& layer, AcDbCurve* curve, double tooth, double doubleLine);
// DrawFlowerBed on a new closed boundary of the outline (its repeated last point dropped), in
// colour 7 on the layer; the boundary stays only when the bed was drawn.
int DrawFlowerBedOnOutline(const CString& layer, const AcGePoint2dArray& points,
                           const AcGeDoubleArray& bulges, double tooth, double doubleLine);

}  // namespace text
