// The distance dimension: the one look of every control-distance label.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point3d.h"

namespace rgix {

// A rotated dimension from `first` to `second` (z dropped) showing `value` as a whole number,
// text height `height`, small dots at both ends, on the layer, colour 7, linetype "Continuous".
// 1 when appended.
int M_DrawDistanceDim(CString layer, double height, AcGePoint3d first, AcGePoint3d second,
                      double value);

}  // namespace rgix
