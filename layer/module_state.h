// What the layer module remembers from its load to its unload.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "layer/query/snap_info.h"

namespace layer {

struct ModuleState {
  int lastDockChoice = 0;                  // default answer of showdock
  std::vector<CString> recordedVarValues;  // cmpvar's recording, one text a variable
  // The snap mode, never added to the snap manager.
  std::unique_ptr<AsdkThirdOsnapMode> snapMode;
};

ModuleState& moduleState();
// Back to the state of a fresh load.
void resetModuleState();

}  // namespace layer
