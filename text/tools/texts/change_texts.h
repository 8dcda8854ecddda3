// Changing one attribute of many texts and multiline texts at once.
#pragma once

#include "host/db/objectid.h"

namespace text {

// What ChangeTexts changes: a single-line text, and where said a multiline text too.
enum TextChange : int {
  kChangeHeight = 0,       // both: the height becomes the value
  kChangeWidthFactor = 1,  // texts only
  kChangeRotation = 2,     // both, radians
  kChangeStyle = 3,        // both: the style id
  kChangeScale = 4,        // both: the height times the value
  kChangeString = 5,       // both: asked one by one ("输入文字" with the current string)
  kChangeOblique = 6,      // texts only, radians
};

// Asks for texts and multiline texts ("\n选择需修改的文字:") and changes them in selection order;
// an entity that cannot be opened for writing is passed over.
void ChangeTexts(int mode, double value, AcDbObjectId style);

}  // namespace text
