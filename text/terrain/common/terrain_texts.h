// The single-line texts the terrain areas write: the database defaults, the drawing's current text
// style, then the layer, place, string, height and rotation.
#pragma once

#include "host/base/cstring.h"
#include "host/db/text.h"

namespace text {

// A new text, not yet appended (appendOrDelete it).
AcDbText* NewTerrainText(const CString& layer, const AcGePoint3d& at, const CString& string,
                         double height, double rotation);

}  // namespace text
