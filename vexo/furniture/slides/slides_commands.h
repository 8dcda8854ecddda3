// The handlers of the slide commands; their names and flags stand in vexo/commands.cpp.
#pragma once

#include "host/base/cstring.h"
#include "vexo/module_state.h"

namespace vexo {

void mkhtch();
void mkSlide();

// The paving chooser's last choice, from the first mkhtch to the module's unload.
struct PavingMemory {
  CString pattern;
  double angle = 0.0;
  double scale = 1.0;
};
inline PavingMemory& pavingMemory() { return remembered<PavingMemory>(); }

}  // namespace vexo
