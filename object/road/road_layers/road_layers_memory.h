// The road layers' names as resolved from their keys, kept from the module's load to its unload
// and shared by every drawing open meanwhile.
#pragma once

#include "host/base/cstring.h"
#include "object/module_state.h"

namespace object {

struct RoadLayersMemory {
  CString centre;  // DL-ZX: centre lines
  CString edge;    // DL-BX: carriageway edge lines
  CString red;     // DL-HX: red lines
  CString green;   // DL-LX: green lines and belts
};

// The area's one instance, reset when the module unloads.
inline RoadLayersMemory& roadLayers() { return remembered<RoadLayersMemory>(); }

}  // namespace object
