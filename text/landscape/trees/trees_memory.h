// What the tree commands remember from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct TreesMemory {
  int scaleMode = 0;        // TreeScale: 0 this tree, 1 every tree of its kind
  int nextLabelNumber = 1;  // BHDim: the number the dialog offers
};

inline TreesMemory& treesMemory() { return remembered<TreesMemory>(); }

}  // namespace text
