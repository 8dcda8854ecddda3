// What the plan-sheet layout commands remember from the module's load to its unload.
#pragma once

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

struct LayoutsMemory {
  // UpdatRgix (0 index blocks, 1 viewports), the parcel number LinkRgix last bound, and
  // MkLayoutAuto's mode (1 a layout per sheet).
  int updatRgixChoice = 0;
  CString linkedLandNumber;
  int sheetLayoutMode = 1;
};

// The area's one instance, reset when the module unloads.
inline LayoutsMemory& layoutsMemory() { return remembered<LayoutsMemory>(); }

}  // namespace rgix
