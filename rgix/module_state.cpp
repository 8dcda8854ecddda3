#include "rgix/module_state.h"

#include "rgix/sheets/sheet_tools/tool_memory.h"

namespace rgix {
namespace {
ModuleState gState;
}

ModuleState& moduleState() { return gState; }
void resetModuleState() {
  gState = ModuleState();
  resetSheetToolMemory();
}

}  // namespace rgix
