// LandCheck opens the modeless parcel check; LandCheckParm runs what its buttons asked for.
#include "plandb/helpers/command_input.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/parcels/checks/checks_commands.h"
#include "rgix/parcels/checks/dialogs/land_check_dlg.h"

namespace rgix {
namespace {

// The template's 145 by 218 dialog units in pixels of its font.
constexpr int kWidth = 218, kHeight = 354;

KeptDialog<CLandCheckDlg>& keptDialog() {
  static KeptDialog<CLandCheckDlg> kept;
  return kept;
}

}  // namespace

CLandCheckDlg* M_LandCheckDlg() { return keptDialog().open(); }

void LandCheck() {
  if (keptDialog().open()) return;
  keptDialog().show();
  if (CLandCheckDlg* dialog = keptDialog().open()) M_MoveWindow(dialog, kWidth, kHeight);
}

void LandCheckParm() {
  if (CLandCheckDlg* dialog = keptDialog().open()) dialog->RunAction();
}

void M_CloseLandCheckDlg() { keptDialog().destroy(); }

}  // namespace rgix
