/*
 * Keeps the module's one state; a reset frees what it owned.
 */
#include "layer/module_state.h"

namespace layer {
namespace {
ModuleState gState;
}

ModuleState& moduleState() { return gState; }
void resetModuleState() { gState = ModuleState(); }

}  // namespace layer
