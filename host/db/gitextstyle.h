// The drawing contexts' text style filled from a text style record of a drawing.
#pragma once

#include "host/base/status.h"
#include "host/db/objectid.h"
#include "host/gi/textstyle.h"

// Fills the style with the record's font file, big font, TrueType face, size, width, obliquing
// and generation flags; the status of the open when the record does not open as a text style.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& textStyleId);
