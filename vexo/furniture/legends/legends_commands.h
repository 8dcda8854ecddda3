// The handler of the legend command; its name and flags stand in vexo/commands.cpp.
#pragma once

#include "host/base/cstring.h"
#include "vexo/module_state.h"

namespace vexo {

void mktuli();

// The category the legend dialog opened on last, from the first mktuli to the module's unload.
struct LegendMemory {
  CString category = L"用地图";
};
inline LegendMemory& legendMemory() { return remembered<LegendMemory>(); }

}  // namespace vexo
