// What the land-cover command remembers from the module's load to its unload.
#pragma once

#include "host/base/cstring.h"
#include "text/module_state.h"

namespace text {

struct LandCoverMemory {
  CString kind;          // empty: the first kind at the next run
  int boundaryMode = 2;  // 0 pick inside, 1 select polylines, 2 trace
};

inline LandCoverMemory& landCoverMemory() { return remembered<LandCoverMemory>(); }

}  // namespace text
