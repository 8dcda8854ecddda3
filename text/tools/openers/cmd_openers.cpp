// Commands that open a dialog modally, without a parent, or show a modeless window.
#include "host/rx/print.h"
#include "text/common/module_resources.h"
#include "text/landscape/green_regions/green_region_window.h"
#include "text/tools/aliases/dialogs/cmd_edit.h"
#include "text/tools/calculator/calculator_windows.h"
#include "text/tools/code_tree/dialogs/set_yd_code_dlg.h"
#include "text/tools/openers/openers_commands.h"
#include "text/tools/purge/dialogs/table_del.h"
#include "text/tools/settings/dialogs/setparm.h"

namespace text {
namespace {

// The dialog shown with the module's resources current (the code tree takes its pictures from
// them).
template <class Dialog>
INT_PTR showModal() {
  ModuleResources resources;
  Dialog dialog;
  return dialog.DoModal();
}

}  // namespace

void OpenSetParm() { showModal<setparm>(); }
void setydcode() { showModal<CSetYdCodeDlg>(); }
void tabldel() { showModal<ctabledel>(); }

void CmdEdit() {
  if (showModal<CCmdEdit>() == IDOK) acutPrintf(L"\n所作修改须等下次进入ACAD，方能生效!");
}

void funcalc() { OpenMyCalc(); }
void MemView() { OpenMemView(); }
void mkGreenReg() { OpenMkGreenReg(); }

}  // namespace text
