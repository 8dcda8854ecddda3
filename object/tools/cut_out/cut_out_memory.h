// What the region cut-out keeps while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct CutOutMemory {
  int outputMode = 1;  // 0 a drawing file of its own, 1 dragged to a new place
};

inline CutOutMemory& cutOutMemory() { return remembered<CutOutMemory>(); }

}  // namespace object
