// What the worksheet area remembers from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct WorksheetsMemory {
  int findMode = 0;  // FindLsd: 0 highest, 1 lowest, 2 repeated; an answer out of range is kept
};

inline WorksheetsMemory& worksheetsMemory() { return remembered<WorksheetsMemory>(); }

}  // namespace text
