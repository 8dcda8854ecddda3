// The module's load and unload work, apart from the entry point so that tests can drive it.
#pragma once

#include <span>

#include "plandb/helpers/registration.h"

namespace rgix {

// What loading asks of the enabler; tests put in stand-ins.
struct LoadHooks {
  int (*checkVersion)(double module, double enabler) = &M_CheckPxaVer;
  void (*setWindowText)() = &M_SetPxaWindowText;
};

// Adds the registered rows to the group RGIX_CMD when the version gate passes (none otherwise),
// then dresses the host window either way; registers the plan-sheet block class.
void M_RegisterRgixCommands(const LoadHooks& hooks = {});

// A modeless dialog's close operation: nothing when the dialog does not exist.
struct DialogCloser {
  const wchar_t* dialog;
  void (*close)();
};

// The close operations of the module's modeless dialogs that are built, in unload order.
std::span<const DialogCloser> dialogClosers();

// Closes the dialogs in the given order, removes the group and puts what the areas remember back
// to a fresh load's values.
void M_UnloadRgix(std::span<const DialogCloser> closers = dialogClosers());

}  // namespace rgix
