#include "pxa/module_load.h"

#include <array>

#include "host/ed/command_tables.h"
#include "pxa/checks/drafting/drafting_dialogs.h"
#include "pxa/commands.h"
#include "pxa/core/plotting/dialogs/eps_plot_dlg.h"
#include "pxa/core/sheetview/dialogs/tu_zhi_view.h"
#include "pxa/core/startup/title_window.h"
#include "pxa/module_state.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

// The modeless dialogs close at unload in this order, each joining the list once it is built:
// the sunlight-analysis dialog, the entity-data dialog, the sheet-view window, the EPS plotting
// dialog.
constexpr std::array<DialogCloser, 4> kClosers{{
    {L"CRizhao", &CloseRizhaoDlg},
    {L"CSetEntData", &CloseSetEntDataDlg},
    {L"CTuZhiView", &CloseTuZhiView},
    {L"CEpsPlotDlg", &CloseEpsPlotDlg},
}};

}  // namespace

void RegisterMainCommands(const LoadHooks& hooks) {
  if (hooks.showSplash)
    hooks.showSplash();
  else
    ShowSplash();
  if (hooks.checkVersion(6.0, 6.0)) pxaAddCommandGroup(kCommandGroup, gatedCommands());
  pxaAddCommandGroup(kCommandGroup, alwaysCommands());
  hooks.setWindowText();
}

std::span<const DialogCloser> dialogClosers() { return kClosers; }

void UnloadMainModule(std::span<const DialogCloser> closers) {
  for (const DialogCloser& closer : closers) closer.close();
  pxaRemoveCommandGroup(kCommandGroup);
  resetModuleState();
}

}  // namespace pxa
