// What the orthogonal outline command remembers from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct OrthoOutlineMemory {
  int ortho = 1;
};

inline OrthoOutlineMemory& orthoOutlineMemory() { return remembered<OrthoOutlineMemory>(); }

}  // namespace text
