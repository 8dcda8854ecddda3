// Styled lines (AcdbPxaLine) made from polylines, restyled, and turned back into polylines.
#pragma once

#include "building/drafting/styled_line_style.h"
#include "host/db/objectid.h"

namespace building {

// A styled line of the style on the layer from a lightweight polyline, which is erased once the
// styled line is appended; a closed outline (or one ending where it starts) gets arrow style 0.
// 1 when made.
int makeStyledLine(AcDbObjectId polyline, StyledLineStyle style, const CString& layer);
// Gives each styled line the style, its arrow style unchanged by closing; the number restyled.
int restyleLines(const AcDbObjectIdArray& lines, const StyledLineStyle& style);
// Each styled line replaced by its polyline on its layer; the number replaced.
int explodeStyledLines(const AcDbObjectIdArray& lines);

}  // namespace building
