// What the current-state commands remember from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct CurrentStateMemory {
  // SetxzInfo's boundary method and XZGride's table kind.
  int currentStateMethod = 0;
  int currentStateTable = 0;
};

// The area's one instance, reset when the module unloads.
inline CurrentStateMemory& currentStateMemory() { return remembered<CurrentStateMemory>(); }

}  // namespace rgix
