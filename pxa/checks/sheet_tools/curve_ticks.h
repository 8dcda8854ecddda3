// A comb of ticks along a curve, on the side of a direction point.
#pragma once

#include "host/base/cstring.h"
#include "host/db/curve.h"

namespace pxa {

// +1 when the point lies to the left of the curve (or on it, or the side cannot be told), -1
// when to its right, judged half a unit along the curve from its nearest point.
int tickSide(const AcDbCurve& curve, const AcGePoint3d& direction);
// Ticks every h/2 from the start while short of the end, long (1.5 h) and short (0.75 h) in turn,
// square to the curve on the side of the direction point, as lines on the layer; a station where
// the curve gives no point or derivative is passed over. 1 when a tick was drawn.
int drawCurveTicks(const AcDbCurve& curve, double h, const CString& layer,
                   const AcGePoint3d& direction);

}  // namespace pxa
