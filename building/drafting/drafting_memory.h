// What the drafting commands remember from the module's load to its unload.
#pragma once

#include "building/module_state.h"

namespace building {

struct DraftingMemory {
  int borderChoice = 0;  // mkpxatext's last answer; a border is shown only for 1
};

inline DraftingMemory& draftingMemory() { return remembered<DraftingMemory>(); }

}  // namespace building
