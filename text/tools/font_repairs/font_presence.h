// Whether a font file named by a text style is at hand: in the fonts folder or on the host's
// support path.
#pragma once

#include "host/base/cstring.h"

class AcDbTextStyleTableRecord;

namespace text {

// The fonts folder of the shell-folders key; false when it cannot be read.
bool readFontsFolder(CString& folder);

// An empty name counts as present; a name without a dot is looked for with ".shx"; a ".ttf"
// name is also found as ".ttc".
bool fontIsPresent(const CString& name, const CString& fontsFolder);

// The font file is missing, or it is present and the big font is missing.
bool styleLacksFonts(const AcDbTextStyleTableRecord& style, const CString& fontsFolder);

}  // namespace text
