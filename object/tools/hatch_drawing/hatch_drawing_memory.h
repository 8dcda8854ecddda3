// What the land-use drawing tools keep while the module is loaded.
#pragma once

#include "host/base/cstring.h"
#include "object/module_state.h"

namespace object {

struct HatchDrawingMemory {
  CString landUseCode = L"R2";  // mtsld: the code offered
  double grassDiameter = 0;     // hgrass: 0 until set from the drawing's text height
  double grassScale = 0;        // hgrass: 0 until set to 1
};

inline HatchDrawingMemory& hatchDrawingMemory() { return remembered<HatchDrawingMemory>(); }

}  // namespace object
