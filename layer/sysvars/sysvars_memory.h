// What the system-variable records remember from the module's load to its unload.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "layer/module_state.h"

namespace layer {

struct SysvarsMemory {
  std::vector<CString> recordedVarValues;  // cmpvar's recording, one text a variable
};

// The area's one instance, reset when the module unloads.
inline SysvarsMemory& sysvarsMemory() { return remembered<SysvarsMemory>(); }

}  // namespace layer
