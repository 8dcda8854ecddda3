// The module's load and unload work, apart from the entry point so that tests can drive it.
#pragma once

#include <span>

#include "plandb/helpers/registration.h"

namespace text {

// What loading asks of the enabler; tests put in stand-ins.
struct LoadHooks {
  int (*checkVersion)(double module, double enabler) = &M_CheckPxaVer;
  void (*setWindowText)() = &M_SetPxaWindowText;
};

// Adds the registered rows to the group TEXT_CMD when the version gate passes (none otherwise),
// then dresses the host window either way.
void RegisterTextCommands(const LoadHooks& hooks = {});

// A modeless window's close operation: 1 when the window does not exist.
struct WindowCloser {
  const wchar_t* window;
  int (*close)();
};

// The close operations of the module's modeless windows, in unload order: the calculator, the
// memory monitor, the green-region window.
std::span<const WindowCloser> windowClosers();

// Closes the windows in the given order, removes the group and puts what the areas remember back
// to a fresh load's values.
void UnloadTextCommands(std::span<const WindowCloser> closers = windowClosers());

}  // namespace text
