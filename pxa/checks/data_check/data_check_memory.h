// What the data check remembers from the module's load to its unload.
#pragma once

#include "pxa/module_state.h"

namespace pxa {

struct DataCheckMemory {
  int category = 0;  // the category checked last
};

inline DataCheckMemory& dataCheckMemory() { return remembered<DataCheckMemory>(); }

}  // namespace pxa
