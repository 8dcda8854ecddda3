// What the note and leader commands remember from the module's load to its unload.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "text/module_state.h"

namespace text {

struct LeadersMemory {
  CString note;  // ZuoFaDim
  CString upper;
  CString lower;
  double textHeight = 0;   // 0: the drawing's text height, read again at the next run
  double arrowSize = 0;    // 0: the text height
  AcDbObjectId style;      // null: "DIMST"
  int arrowStyle = 0;      // 0 箭头, 1 点, 2 十字, 3 无
};

// The area's one instance, reset when the module unloads.
inline LeadersMemory& leadersMemory() { return remembered<LeadersMemory>(); }

}  // namespace text
