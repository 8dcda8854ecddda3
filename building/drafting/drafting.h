// Drafting entities made from plain ones: a drawing frame from two polylines and bordered texts
// from texts.
#pragma once

#include "host/db/objectid.h"

namespace building {

// A frame (AcdbPxaTukuan) from the outer and inner polylines on the outer one's layer; both
// polylines are erased once it is appended. 1 when made; nothing changes for anything but two
// distinct lightweight polylines.
int makeFrame(AcDbObjectId outer, AcDbObjectId inner);
// Each plain text replaced by a bordered text (AcdbPxaText) on its layer, each bordered text's
// border set: shown for 1, hidden otherwise. The number of entities changed.
int makeBorderedTexts(const AcDbObjectIdArray& texts, int border);

}  // namespace building
