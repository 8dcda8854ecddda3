// LandCheck opens the modeless parcel check; LandCheckParm runs what its buttons asked for.
#include <memory>

#include "host/win/control_bars.h"
#include "plandb/helpers/command_input.h"
#include "rgix/checks/checks_commands.h"
#include "rgix/checks/dialogs/land_check_dlg.h"

namespace rgix {
namespace {

// The template's 145 by 218 dialog units in pixels of its font.
constexpr int kWidth = 218, kHeight = 354;

std::unique_ptr<CLandCheckDlg> gOpen;
// A dialog whose window went while one of its own handlers ran, freed at the next opening.
std::unique_ptr<CLandCheckDlg> gClosed;

}  // namespace

CLandCheckDlg* M_LandCheckDlg() { return gOpen.get(); }

void LandCheck() {
  if (gOpen) return;
  gClosed.reset();
  auto dialog = std::make_unique<CLandCheckDlg>(acedGetAcadFrame());
  if (!dialog->Create(acedGetAcadFrame())) return;
  M_MoveWindow(dialog.get(), kWidth, kHeight);
  gOpen = std::move(dialog);
}

void LandCheckParm() {
  if (gOpen) gOpen->RunAction();
}

void M_CloseLandCheckDlg() {
  if (gOpen) gOpen->DestroyWindow();
}

void M_LandCheckDlgDestroyed(CLandCheckDlg* dialog) {
  if (gOpen.get() == dialog) gClosed = std::move(gOpen);
}

}  // namespace rgix
