#include "pxa/checks/drafting/drafting_dialogs.h"

#include "plandb/helpers/kept_dialog.h"
#include "pxa/common/module_resources.h"

namespace pxa {
namespace {

const DialogTemplate kTemplate(117, L"数据信息设置", {});

plandb::KeptDialog<CSetEntData>& kept() {
  static plandb::KeptDialog<CSetEntData> dialog;
  return dialog;
}

}  // namespace

CSetEntData::CSetEntData() : CAcUiDialog(kTemplate) {}

CSetEntData* setEntDataDialog() { return kept().open(); }

void ShowSetEntDataDlg() {
  ModuleResources resources;
  kept().show();
}

void CloseSetEntDataDlg() { kept().destroy(); }

}  // namespace pxa
