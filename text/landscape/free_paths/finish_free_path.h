// A finished strip made into edges: the temporary spline exploded onto its layer, and the new
// edges joined to the edges already there (ends snapped, crossings cut, short stubs removed).
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

class AcDbCurve;
class AcdbPxaSpline;

namespace text {

// Appends the ids of the whole drawing's splines on the layer.
void CollectLayerSplines(const CString& layer, AcDbObjectIdArray& ids);
// Appends the points where the two curves cross (neither extended); 1 when any was found.
int CollectCrossings(const AcDbCurve& a, const AcDbCurve& b, AcGePoint3dArray& points);
// Appends the pieces of the curve split at the points inside it, except those shorter than
// 1.5 · width, to the current space; the curve itself is left as it is. 1 when any was appended.
int BreakAndTrimCurve(const AcDbCurve& curve, const AcGePoint3dArray& points, double width);
// Explodes the strip onto the layer and joins its edges to those there; 1 when any edge was
// added.
int FinishFreePath(AcdbPxaSpline& spline, const CString& layer, double width);

}  // namespace text
