#include "pxa/sunlight/rizhao/rizhao_dialog.h"

#include "host/win/menu.h"
#include "plandb/helpers/kept_dialog.h"
#include "pxa/common/module_resources.h"

namespace pxa {
namespace {

const MenuTemplate kMenu{113, {}};
const DialogTemplate kRizhaoTemplate(112, L"日照分析", {}, &kMenu);

plandb::KeptDialog<CRizhao>& kept() {
  static plandb::KeptDialog<CRizhao> dialog;
  return dialog;
}

}  // namespace

CRizhao::CRizhao() : CAcUiDialog(kRizhaoTemplate) {}

CRizhao* rizhaoDialog() { return kept().open(); }

void ShowRizhaoDlg() {
  ModuleResources resources;
  kept().show();
}

void CloseRizhaoDlg() { kept().destroy(); }

}  // namespace pxa
