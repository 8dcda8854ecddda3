#include "building/drafting/dialogs/mk_pxaline.h"

#include "building/common/dialog_placement.h"
#include "plandb/helpers/kept_dialog.h"
#include "plandb/helpers/registration.h"

namespace building {

namespace {

constexpr int kWidthUnits = 180, kHeightUnits = 200;

plandb::KeptDialog<CMkPxaline>& keptDialog() {
  static plandb::KeptDialog<CMkPxaline> kept;
  return kept;
}

}  // namespace

const DialogTemplate CMkPxaline::kTemplate{109,
                                           L"绘景观分析线",
                                           {{IDCANCEL, ControlKind::Button, L"关闭"}}};

CMkPxaline::CMkPxaline() : CAcUiDialog(kTemplate) {}

const MessageMap& CMkPxaline::GetMessageMap() const {
  static const MessageMap map = {onMessage(WM_ACAD_KEEPFOCUS, &CMkPxaline::OnACADKeepFocus)};
  return map;
}

BOOL CMkPxaline::OnInitDialog() {
  placeModelessWindow(this, kWidthUnits, kHeightUnits);
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  return TRUE;
}

void M_ShowMkPxalineDlg() { keptDialog().show(); }

CMkPxaline* styledLineDialog() { return keptDialog().open(); }

int M_DestroyMkPxalineDlg() {
  CMkPxaline* dialog = styledLineDialog();
  return !dialog || dialog->DestroyWindow() ? 1 : 0;
}

}  // namespace building
