/*
 * Puts the command group in on load if the version check passes, and on unload walks a table of
 * close operations before taking the group out.
 */
#include "building/module_load.h"

#include <array>

#include "building/commands.h"
#include "building/drafting/dialogs/mk_pxaline.h"
#include "building/module_state.h"
#include "building/placement/dialogs/add_build.h"
#include "building/statistics/dialogs/tj_area.h"
#include "host/ed/command_tables.h"

namespace building {
namespace {

constexpr std::array<DialogCloser, 3> kClosers{{
    {L"CAddBuild", [] { CloseAddBuild(); }},
    {L"CTjArea", [] { CloseTjArea(); }},
    {L"CMkPxaline", [] { M_DestroyMkPxalineDlg(); }},
}};

}  // namespace

void RegisterBuildingCommands(const LoadHooks& hooks) {
  if (hooks.checkVersion(6.0, 6.0)) pxaAddCommandGroup(kCommandGroup, commandTable());
  hooks.setWindowText();
}

std::span<const DialogCloser> dialogClosers() { return kClosers; }

void RemoveBuildingCommands(std::span<const DialogCloser> closers) {
  for (const DialogCloser& closer : closers) closer.close();
  pxaRemoveCommandGroup(kCommandGroup);
  // Must follow the closers: closing the placement dialog writes its values to the placement
  // memory, which would otherwise outlive the reset.
  resetModuleState();
}

}  // namespace building
