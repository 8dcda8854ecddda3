// The module's load and unload work, apart from the entry point so that tests can drive it.
#pragma once

#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"

namespace object {

// What loading asks of the enabler; tests put in stand-ins.
struct LoadHooks {
  int (*checkVersion)(double module, double enabler) = &M_CheckPxaVer;
  int (*setDefaultProfiles)() = &M_SetDefaultProfiles;
  void (*setWindowText)() = &M_SetPxaWindowText;
};

// Adds the rows to the group MYOBJECT_CMD when the version gate passes (none otherwise), then
// names the default profile and dresses the host window either way.
void M_RegisterObjectCommands(const LoadHooks& hooks = {});

// Removes the group and puts what the areas remember back to a fresh load's values.
void M_UnloadObject();

}  // namespace object
