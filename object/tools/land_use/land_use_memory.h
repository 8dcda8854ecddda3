// What the land-use label commands keep while the module is loaded.
#pragma once

#include "host/base/cstring.h"
#include "object/module_state.h"

namespace object {

struct LandUseMemory {
  int htchinsOption = 3;   // htchins: the option offered
  int hollow = 0;          // 1: labels are tied to their hatches by a loop and xdata
  CString facilityAnswer;  // addhtchtxt: the last reply as typed
  double codeHeight = 0;   // CodeScale: 0 until set from the drawing's text height
};

inline LandUseMemory& landUseMemory() { return remembered<LandUseMemory>(); }

}  // namespace object
