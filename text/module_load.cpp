/*
 * Registers the module's commands with the host on load and undoes that on unload. Unloading
 * closes the windows before it removes the command group, and resets the remembered state last, so
 * a closer still finds that state.
 */
#include "text/module_load.h"

#include <array>

#include "host/ed/command_tables.h"
#include "text/commands.h"
#include "text/landscape/green_regions/green_region_window.h"
#include "text/module_state.h"
#include "text/tools/calculator/calculator_windows.h"

namespace text {
namespace {

constexpr std::array<WindowCloser, 3> kClosers{{
    {L"CMyCalc", &CloseMyCalc},
    {L"CMemView", &CloseMemView},
    {L"CMkGreenReg", &CloseMkGreenReg},
}};

}  // namespace

void RegisterTextCommands(const LoadHooks& hooks) {
  if (hooks.checkVersion(6.0, 6.0)) pxaAddCommandGroup(kCommandGroup, commandTable());
  hooks.setWindowText();
}

std::span<const WindowCloser> windowClosers() { return kClosers; }

void UnloadTextCommands(std::span<const WindowCloser> closers) {
  // The result is ignored, so a window that does not exist does not hold up the others.
  for (const WindowCloser& closer : closers) closer.close();
  pxaRemoveCommandGroup(kCommandGroup);
  resetModuleState();
}

}  // namespace text
