/*
 * Adds the command group only if the version check passes; on unload the group goes before the
 * state is reset.
 */
#include "pipeline/module_load.h"

#include "host/ed/command_tables.h"
#include "pipeline/commands.h"
#include "pipeline/module_state.h"

namespace pipeline {

void RegisterPipelineCommands(const LoadHooks& hooks) {
  if (hooks.checkVersion(6.0, 6.0)) pxaAddCommandGroup(kCommandGroup, commandTable());
}

void UnloadPipelineCommands() {
  pxaRemoveCommandGroup(kCommandGroup);
  resetModuleState();
}

}  // namespace pipeline
