#include "pxa/checks/drafting/drafting_dialogs.h"

#include "plandb/helpers/kept_dialog.h"
#include "pxa/common/module_resources.h"

namespace pxa {
namespace {

const DialogTemplate kSetEntDataTemplate(117, L"数据信息设置", {});

plandb::KeptDialog<CSetEntData>& keptSetEntData() {
  static plandb::KeptDialog<CSetEntData> dialog;
  return dialog;
}

}  // namespace

CSetEntData::CSetEntData() : CAcUiDialog(kSetEntDataTemplate) {}

CSetEntData* setEntDataDialog() { return keptSetEntData().open(); }

void ShowSetEntDataDlg() {
  ModuleResources resources;
  keptSetEntData().show();
}

void CloseSetEntDataDlg() { keptSetEntData().destroy(); }

}  // namespace pxa
