// What the query state keeps from the module's load to its unload.
#pragma once

#include <memory>

#include "layer/module_state.h"
#include "layer/query/snap_info.h"

namespace layer {

struct QueryMemory {
  // The snap mode, never added to the snap manager.
  std::unique_ptr<AsdkThirdOsnapMode> snapMode;
};

// The area's one instance, reset when the module unloads.
inline QueryMemory& queryMemory() { return remembered<QueryMemory>(); }

}  // namespace layer
