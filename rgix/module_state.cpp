#include "rgix/module_state.h"

namespace rgix {
namespace {
ModuleState gState;
}

ModuleState& moduleState() { return gState; }
void resetModuleState() { gState = ModuleState(); }

}  // namespace rgix
