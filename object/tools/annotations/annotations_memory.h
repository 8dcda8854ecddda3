// What the dimension commands keep while the module is loaded.
#pragma once

#include "host/base/cstring.h"
#include "object/module_state.h"

namespace object {

struct AnnotationsMemory {
  // mydim
  int decimals = 1;
  bool snap = false;  // nearest and perpendicular in place of the planner's snaps
  CString prefix;
  CString suffix;
  // ChangeDim
  int change = 0;
  double height = 0;  // taken from the drawing's text height at the first run
  int changeDecimals = 2;
  CString changePrefix;
  CString changeSuffix;
  double arrowFactor = 1.0;
  int textOverride = 1;
};

inline AnnotationsMemory& annotationsMemory() { return remembered<AnnotationsMemory>(); }

}  // namespace object
