// What the pergola command remembers from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct PergolasMemory {
  double width = 2.0;
  int lineMode = 1;  // 0 single lines, any other value double lines
};

inline PergolasMemory& pergolasMemory() { return remembered<PergolasMemory>(); }

}  // namespace text
