// The green-region window, kept from its opening to the module's unload.
#pragma once

#include "text/common/kept_window.h"
#include "text/landscape/green_regions/dialogs/mk_green_reg.h"
#include "text/module_state.h"

namespace text {

struct GreenRegionsMemory {
  KeptWindow<CMkGreenReg> window;
};

// The area's one instance, reset when the module unloads.
inline GreenRegionsMemory& greenRegionsMemory() { return remembered<GreenRegionsMemory>(); }

}  // namespace text
