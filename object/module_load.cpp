/*
 * Puts the module's commands into the host and takes them out again: the entry point calls one
 * function on the init message and the other on the unload message, and both use kCommandGroup, so
 * that unloading removes the very group that loading added.
 */
#include "object/module_load.h"

#include "host/ed/command_tables.h"
#include "object/commands.h"
#include "object/module_state.h"

namespace object {

void M_RegisterObjectCommands(const LoadHooks& hooks) {
  // Any non-zero answer opens the gate; a zero skips just this statement, and the two hooks below
  // still run.
  if (hooks.checkVersion(6.0, 6.0)) pxaAddCommandGroup(kCommandGroup, commandTable());
  hooks.setDefaultProfiles();  // its answer does not matter here
  hooks.setWindowText();
}

void M_UnloadObject() {
  // The commands go before the state they use, so that none can start on settings already reset.
  pxaRemoveCommandGroup(kCommandGroup);
  resetModuleState();
}

}  // namespace object
