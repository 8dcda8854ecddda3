// What the layer tools remember from the module's load to its unload.
#pragma once

#include "pxa/module_state.h"

namespace pxa {

struct LayerToolsMemory {
  int checkChoice = 0;  // ChgNormal: 0 land, 1 roads
};

inline LayerToolsMemory& layerToolsMemory() { return remembered<LayerToolsMemory>(); }

}  // namespace pxa
