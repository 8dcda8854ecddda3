// What the sheet-boundary dialog remembers from the module's load to its unload.
#pragma once

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

struct BoundaryLinesMemory {
  // The sheet number and the boundary type.
  CString defaultNumberText = L"1";
  int defaultBoundaryType = 0;
};

// The area's one instance, reset when the module unloads.
inline BoundaryLinesMemory& boundaryLinesMemory() { return remembered<BoundaryLinesMemory>(); }

}  // namespace rgix
