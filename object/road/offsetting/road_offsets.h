// Road centre lines that carry their widths, given new road codes and offset into their edge
// lines and red lines.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace object {

// For each curve in order, with its position i: turns it into a polyline of width 0 (skipped when
// it cannot be); when it carries RD-HXK and RD-CDK writes RD-COD = prefix followed by "%x" of i,
// and when both widths are above 0 offsets it by half of each onto the edge-line and red-line
// layers, tagged with the road id text. Earlier side lines stay.
void offsetRoadCentreLines(const AcDbObjectIdArray& curves, const CString& prefix);

}  // namespace object
