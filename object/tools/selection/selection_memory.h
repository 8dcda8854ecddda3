// What the selection commands keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct SelectionMemory {
  int lastKind = 2;  // SelEnt's kind of set: same layer and kind
};

inline SelectionMemory& selectionMemory() { return remembered<SelectionMemory>(); }

}  // namespace object
