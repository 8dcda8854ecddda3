/*
 * Adds the command group only when checkVersion(6.0, 6.0) returns nonzero; unloading removes the
 * group before it resets the remembered values.
 */
#include "gisexport/module_load.h"

#include "gisexport/commands.h"
#include "gisexport/module_state.h"
#include "host/ed/command_tables.h"

namespace gisexport {

void RegisterGisExportCommands(const LoadHooks& hooks) {
  if (hooks.checkVersion(6.0, 6.0)) pxaAddCommandGroup(kCommandGroup, commandTable());
}

void UnloadGisExportCommands() {
  pxaRemoveCommandGroup(kCommandGroup);
  resetModuleState();
}

}  // namespace gisexport
