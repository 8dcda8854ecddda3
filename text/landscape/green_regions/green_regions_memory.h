// What the green-region area remembers from the module's load to its unload: the window, the
// values it keeps between openings, and the mode of CalGreenReg.
#pragma once

#include "text/common/kept_window.h"
#include "text/landscape/green_regions/dialogs/mk_green_reg.h"
#include "text/landscape/green_regions/green_region_style.h"
#include "text/module_state.h"

namespace text {

struct GreenRegionsMemory {
  KeptWindow<CMkGreenReg> window;
  // Saved when the window is destroyed, shown when it is created. The pattern name is not kept;
  // a pattern scale of 0 is computed from the drawing scale at the next opening.
  GreenRegionStyle kept;
  int areaMode = 0;  // CalGreenReg: 0 sums the areas, any other value unites them
};

// The area's one instance, reset when the module unloads.
inline GreenRegionsMemory& greenRegionsMemory() { return remembered<GreenRegionsMemory>(); }

}  // namespace text
