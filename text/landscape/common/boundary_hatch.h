// The hatch of a closed boundary with a predefined pattern, worked out relative to the
// boundary's first vertex so that drawings far from the origin keep their precision.
#pragma once

#include "host/base/cstring.h"

class AcDbPolyline;

namespace text {

// A hatch of one external loop equal to the boundary (only read), the pattern at the scale,
// doubled while the host answers that it is too dense; appended on the layer in the colour
// index. 1 when a hatch was added.
int MakeBoundaryHatch(const CString& layer, int colourIndex, const AcDbPolyline* boundary,
                      const CString& pattern, double scale);

}  // namespace text
