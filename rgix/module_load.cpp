#include "rgix/module_load.h"

#include <array>

#include "host/ed/command_tables.h"
#include "rgix/commands.h"
#include "rgix/lines/no_opening/no_opening_commands.h"
#include "rgix/lines/outlines/dialogs/yd_zarea_dlg.h"
#include "rgix/lines/parcel_panel/dialogs/yd_hatch.h"
#include "rgix/lines/setback/dialogs/back_line_dlg.h"
#include "rgix/module_state.h"
#include "rgix/parcels/checks/checks_commands.h"
#include "rgix/parcels/conversion/dialogs/set_htch_att_dlg.h"
#include "rgix/parcels/street_blocks/dialogs/add_mland_dlg.h"
#include "rgix/sheets/boundary_lines/dialogs/street_line_dlg.h"
#include "rgix/sheets/plotting/dialogs/plot_tuze_dlg.h"
#include "rgix/sheets/sheet_blocks/hide_object_dialog.h"

namespace rgix {
namespace {

// The modeless dialogs close at unload in this order, each joining the table once it is built:
// CAddMlandDlg, CYDHatch, CExitLineDlg, CBackLineDlg, CStreetLineDlg, CPlotTuzeDlg,
// CSetHideObjDlg, CYdZareaDlg, CSetHtchAttDlg, CLandCheckDlg.
constexpr std::array<DialogCloser, 10> kClosers{{
    {L"CAddMlandDlg", &M_DestroyAddMlandDlg},
    {L"CYDHatch", [] { M_DestroyYDHatch(); }},
    {L"CExitLineDlg", [] { M_DestroyExitLineDlg(); }},
    {L"CBackLineDlg", [] { M_DestroyBackLineDlg(); }},
    {L"CStreetLineDlg", &M_DestroyStreetLineDlg},
    {L"CPlotTuzeDlg", [] { M_DestroyPlotTuzeDlg(); }},
    {L"CSetHideObjDlg", &M_DestroySetHideObjDlg},
    {L"CYdZareaDlg", &M_DestroyYdZareaDlg},
    {L"CSetHtchAttDlg", &M_DestroySetHtchAttDlg},
    {L"CLandCheckDlg", &M_CloseLandCheckDlg},
}};

}  // namespace

void M_RegisterRgixCommands(const LoadHooks& hooks) {
  if (hooks.checkVersion(6.0, 6.0)) pxaAddCommandGroup(kCommandGroup, commandTable());
  hooks.setWindowText();
}

// The table has static storage, so the span stays valid after the return.
std::span<const DialogCloser> dialogClosers() { return kClosers; }

// The dialogs go first, while the commands and the remembered values are still in place. The reset
// comes last, so a value that a closing dialog stores in an area's memory is put back too.
void M_UnloadRgix(std::span<const DialogCloser> closers) {
  for (const DialogCloser& closer : closers) closer.close();
  pxaRemoveCommandGroup(kCommandGroup);
  resetModuleState();
}

}  // namespace rgix
