// The module's load and unload work, apart from the entry point so that tests can drive it.
#pragma once

#include <span>

#include "plandb/helpers/registration.h"

namespace pxa {

// What loading asks of the enabler and shows; tests put in stand-ins.
struct LoadHooks {
  int (*checkVersion)(double module, double enabler) = &M_CheckPxaVer;
  void (*setWindowText)() = &M_SetPxaWindowText;
  void (*showSplash)() = nullptr;  // null: the title window for 400 ms
};

// Shows the splash (registration waits for it to close), then adds the gated rows to PXA_CMD
// when the version check passes and mytitle and pxaabout whatever it answered; a row the host
// refuses is reported with its group. Then dresses the host window.
void RegisterMainCommands(const LoadHooks& hooks = {});

// A modeless dialog's close operation: nothing when the dialog does not exist.
struct DialogCloser {
  const wchar_t* dialog;
  void (*close)();
};

// The close operations of the module's modeless dialogs that are built, in unload order.
std::span<const DialogCloser> dialogClosers();

// Closes the dialogs in the given order, removes the group and puts what the areas remember back
// to a fresh load's values.
void UnloadMainModule(std::span<const DialogCloser> closers = dialogClosers());

}  // namespace pxa
