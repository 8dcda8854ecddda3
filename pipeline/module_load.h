// The module's load and unload work, apart from the entry point so that tests can drive it.
#pragma once

#include "plandb/helpers/registration.h"

namespace pipeline {

// What loading asks of the enabler; tests put in a stand-in.
struct LoadHooks {
  int (*checkVersion)(double module, double enabler) = &M_CheckPxaVer;
};

// Adds the rows that have a handler to the group PIPELINE_CMD when the version gate passes (none
// otherwise); a name the host refuses is told in a line with the group, the others still go in.
void RegisterPipelineCommands(const LoadHooks& hooks = {});

// Removes the group and puts what the areas remember back to a fresh load's values.
void UnloadPipelineCommands();

}  // namespace pipeline
