// What the plan-sheet block commands remember from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct SheetBlocksMemory {
  // Show content when made (1), PxaVportShow's own (1), AddHideSubEnt's pick mode (0 direct)
  // and UpdatTzRgix's choice (0 index blocks).
  int pxaVportContent = 1;
  int pxaVportShowChoice = 1;
  int hideSubEntChoice = 0;
  int updatTzRgixChoice = 0;
};

// The area's one instance, reset when the module unloads.
inline SheetBlocksMemory& sheetBlocksMemory() { return remembered<SheetBlocksMemory>(); }

}  // namespace rgix
