// What copy and paste keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct CopyPasteMemory {
  int pasteOption = 0;  // PstEnt: 0 one block reference, 1 the entities themselves
};

inline CopyPasteMemory& copyPasteMemory() { return remembered<CopyPasteMemory>(); }

}  // namespace object
