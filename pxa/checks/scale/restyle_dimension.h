// A dimension restyled to a text height: the dimension variables its kind overrides, the text of
// radial and angular dimensions placed, the dimension block recomputed.
#pragma once

#include "host/db/objectid.h"

namespace pxa {

// isHeight: s is the text height; else s multiplies the dimension's DIMTXT. Kinds other than
// radial, rotated, aligned and three-point angular are left as they are.
void RestyleDimension(AcDbObjectId id, double s, AcDbObjectId textStyle, bool isHeight);

}  // namespace pxa
