// What the layer module remembers from its load to its unload.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace layer {

struct ModuleState {
  int lastDockChoice = 0;                  // default answer of showdock
  std::vector<CString> recordedVarValues;  // cmpvar's recording, one text a variable
};

ModuleState& moduleState();
// Back to the state of a fresh load.
void resetModuleState();

}  // namespace layer
