// The module's load and unload work, apart from the entry point so that tests can drive it.
#pragma once

#include <span>

#include "plandb/helpers/registration.h"

namespace building {

// What loading asks of the enabler; tests put in stand-ins.
struct LoadHooks {
  int (*checkVersion)(double module, double enabler) = &M_CheckPxaVer;
  void (*setWindowText)() = &M_SetPxaWindowText;
};

// Adds the registered rows to the group WIPEOUT_CMD when the version check passes (none
// otherwise; a row the host refuses is reported and skipped), then dresses the host window
// either way.
void RegisterBuildingCommands(const LoadHooks& hooks = {});

// A modeless dialog's close operation: nothing when the dialog does not exist.
struct DialogCloser {
  const wchar_t* dialog;
  void (*close)();
};

// The close operations of the module's modeless dialogs, in unload order: placement, indicator
// table, styled line.
std::span<const DialogCloser> dialogClosers();

// Closes the dialogs in the given order, removes the group and puts what the areas remember back
// to a fresh load's values.
void RemoveBuildingCommands(std::span<const DialogCloser> closers = dialogClosers());

}  // namespace building
