// LandCheck opens the modeless parcel check; LandCheckParm runs what its buttons asked for.
#include "plandb/helpers/command_input.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/parcels/checks/checks_commands.h"
#include "rgix/parcels/checks/dialogs/land_check_dlg.h"

namespace rgix {
namespace {

// The template's 145 by 218 dialog units in pixels of its font.
constexpr int kLandCheckWidth = 218, kLandCheckHeight = 354;

KeptDialog<CLandCheckDlg>& keptLandCheckDialog() {
  static KeptDialog<CLandCheckDlg> kept;
  return kept;
}

}  // namespace

CLandCheckDlg* M_LandCheckDlg() { return keptLandCheckDialog().open(); }

void LandCheck() {
  if (keptLandCheckDialog().open()) return;
  keptLandCheckDialog().show();
  if (CLandCheckDlg* dialog = keptLandCheckDialog().open()) M_MoveWindow(dialog, kLandCheckWidth, kLandCheckHeight);
}

void LandCheckParm() {
  if (CLandCheckDlg* dialog = keptLandCheckDialog().open()) dialog->RunAction();
}

void M_CloseLandCheckDlg() { keptLandCheckDialog().destroy(); }

}  // namespace rgix
