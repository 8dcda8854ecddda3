// LandOutPline, chgLandPline and YdZareaDlgParm: the dialog of gross-area outlines and parcel
// outlines, and its actions in command context.
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/outlines/dialogs/yd_zarea_dlg.h"
#include "rgix/lines/outlines/outlines_commands.h"

namespace rgix {
namespace {

enum Mode { kGrossArea = 0, kParcelOutline = 1 };

void showFor(int mode) {
  AcDbObjectIdArray ids;
  if (M_SelectOneLand(ids) && ids.length() == 1) M_ShowYdZareaDlg(ids[0], mode);
}

}  // namespace

void LandOutPline() { showFor(kGrossArea); }

void chgLandPline() { showFor(kParcelOutline); }

void YdZareaDlgParm() {
  CYdZareaDlg* dialog = ydZareaDialog();
  if (!dialog || !dialog->IsOwnDocument()) return;
  dialog->RunAction();
}

}  // namespace rgix
