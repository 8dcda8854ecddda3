// The checks every drawing kind runs first: standard layers, their colours, texts on text
// layers. Each appends one line to the result list (none for layers when the drawing's layer
// table does not open).
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"

namespace vexo {

void CheckLayer(CStringArray& results);
void CheckLayerColor(CStringArray& results);
void CheckText(CStringArray& results);

// Judges one text for CheckText: 1 when it stands on none of the text layers and holds more than
// blanks, its text then appended to `texts`. Single-line texts by their string, multi-line texts
// by their plain text; anything else, or what does not open, gives 0.
int CheckTextLayer(AcDbObjectId entity, const std::vector<CString>& textLayers,
                   std::vector<CString>& texts);

}  // namespace vexo
