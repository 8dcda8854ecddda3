// The names the style choosers offer: the Chinese-named TrueType families of the machine, the
// styles of the drawing and the single-line styles whose big fonts the host finds.
#pragma once

#include <vector>

#include "host/base/cstring.h"

class AcDbDatabase;

namespace text {

// The TrueType families whose name begins at or above U+0080 (so no Latin name and no vertical
// "@" name), once each, in the enumeration's order.
std::vector<CString> chineseTrueTypeFamilies();
// The names of the drawing's text styles in table order, erased ones skipped.
std::vector<CString> textStyleNames(AcDbDatabase* db);
// The single-line style names whose big font file the host's file search finds, in table order.
std::vector<CString> offeredSingleLineStyles();
// The name of the drawing's current text style; empty when it cannot be read.
CString currentTextStyleName(AcDbDatabase* db);

}  // namespace text
