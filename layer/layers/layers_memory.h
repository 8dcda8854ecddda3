// What the layer commands remember from the module's load to its unload.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "layer/module_state.h"

namespace layer {

struct LayersMemory {
  std::vector<CString> isolatedLayers;  // layers the last onelay switched off
};

// The area's one instance, reset when the module unloads.
inline LayersMemory& layersMemory() { return remembered<LayersMemory>(); }

}  // namespace layer
