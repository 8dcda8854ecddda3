/*
 * Loading and unloading pair up around one command group: a refused version check skips only the
 * group, and unloading runs the optional callback first.
 */
#include "vexo/module_load.h"

#include "host/ed/command_tables.h"
#include "vexo/commands.h"
#include "vexo/module_state.h"

namespace vexo {

void RegisterVexoCommands(const LoadHooks& hooks) {
  if (hooks.checkVersion(6.0, 6.0)) pxaAddCommandGroup(kCommandGroup, commandTable());
  hooks.setWindowText();
}

void UnregisterVexoCommands(int (*closeCheckWindow)()) {
  if (closeCheckWindow) closeCheckWindow();
  pxaRemoveCommandGroup(kCommandGroup);
  resetModuleState();
}

}  // namespace vexo
