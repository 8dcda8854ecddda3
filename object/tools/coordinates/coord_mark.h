// One coordinate mark (PXA_ZB) added without questions, and the separators of the marks.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point3d.h"

namespace object {

// A coordinate mark of the point with its text at the text point, on the layer, unless a mark of
// that layer crosses the vertical segment from 5 below to 5 above the point: 1 when one was
// appended. Style DIMST, "=", survey coordinates, fixed value, no cross, millimetres when the
// drawing's unit is 1000.
int M_AddCoordMark(const CString& layer, const AcGePoint3d& point, const AcGePoint3d& textPoint,
                   double h, int decimals);

// The separator character of an answer to "[无(0)/空格(1)/等于号(2)/冒号(3)]": 32, 61 or 58 for
// 1, 2 and 3, 0 for anything else.
int separatorOfAnswer(int answer);

}  // namespace object
