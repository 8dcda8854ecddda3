// What the system-drawing commands remember from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct ThemesMemory {
  // The last choice of ChgPaperName: copy objects (0) or retitle (1).
  int paperNameChoice = 0;
};

// The area's one instance, reset when the module unloads.
inline ThemesMemory& themesMemory() { return remembered<ThemesMemory>(); }

}  // namespace rgix
