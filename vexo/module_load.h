// The module's load and unload work, apart from the entry point so that tests can drive it.
#pragma once

#include "plandb/helpers/registration.h"

namespace vexo {

// What loading asks of the enabler; tests put in stand-ins.
struct LoadHooks {
  int (*checkVersion)(double module, double enabler) = &M_CheckPxaVer;
  void (*setWindowText)() = &M_SetPxaWindowText;
};

// Adds the registered rows to the group VEXO_CMD when the version gate passes (none otherwise);
// a row the host refuses is named with its group and the later rows still go in. Then dresses
// the host window either way.
void RegisterVexoCommands(const LoadHooks& hooks = {});

// Closes the drawing-check window when there is one (1 when none is left), then removes the group
// and puts what the areas remember back to a fresh load's values.
void UnregisterVexoCommands(int (*closeCheckWindow)() = nullptr);

}  // namespace vexo
