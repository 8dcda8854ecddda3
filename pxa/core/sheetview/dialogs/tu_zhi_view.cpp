/*
 * Shows the sheet-view window and turns its buttons into operation codes. One kept dialog holds
 * the window, and showing, finding and closing all go through it. A click runs OnButton with the
 * code bound to that control, which stores the code and posts mkTuZhiView, where the work is done.
 */
#include "pxa/core/sheetview/dialogs/tu_zhi_view.h"

#include "host/win/window.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/kept_dialog.h"
#include "plandb/helpers/registration.h"
#include "pxa/common/module_resources.h"

namespace pxa {
namespace {

constexpr int kWidth = 180, kHeight = 260;

// Built on the first call and shared by all the functions below, so they speak of the same window.
plandb::KeptDialog<CTuZhiView>& kept() {
  static plandb::KeptDialog<CTuZhiView> dialog;
  return dialog;
}

ControlTemplate button(int id, const wchar_t* text, LayoutHint::Place place) {
  return {id, ControlKind::Button, text, 0, {}, {place}};
}

}  // namespace

const DialogTemplate CTuZhiView::kTemplate{
    120,
    L"图纸查看",
    {
        {IDC_STATIC, ControlKind::GroupBox, L"修改合成"},
        button(221, L"更改颜色", LayoutHint::kNewRow),
        button(223, L"更改图层", LayoutHint::kSameRow),
        {IDC_STATIC, ControlKind::GroupBox, L"查看图纸", 0, {}, {LayoutHint::kNewRow}},
        button(229, L"道路交通", LayoutHint::kNewRow),
        button(228, L"用地规划", LayoutHint::kSameRow),
        button(230, L"控制指标", LayoutHint::kNewRow),
        button(232, L"给水排水", LayoutHint::kSameRow),
        button(234, L"电力电讯", LayoutHint::kNewRow),
        button(236, L"绿地系统", LayoutHint::kSameRow),
        button(238, L"村民安置", LayoutHint::kNewRow),
        button(242, L"城市设计", LayoutHint::kSameRow),
        button(240, L"公共设施", LayoutHint::kNewRow),
        button(226, L"用地现状", LayoutHint::kSameRow),
        button(244, L"用地指标", LayoutHint::kNewRow),
        button(245, L"全部显示", LayoutHint::kSameRow),
    }};

CTuZhiView::CTuZhiView() : CAcUiDialog(kTemplate) {}

BOOL CTuZhiView::OnInitDialog() {
  M_MoveWindow(this, kWidth, kHeight);
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  return TRUE;
}

// A map entry names a handler without arguments, so the code is a template argument and each
// button gets a handler of its own.
template <int Code>
void CTuZhiView::OnButton() {
  PostSheetViewCommand(Code);
}

const MessageMap& CTuZhiView::GetMessageMap() const {
  // Ties control ids to codes, which do not run in the same order: 229 gives 0, 228 gives 1, 226
  // gives 9. A changed code must also fit mkTuZhiView and the category columns of kSheetLayerRows.
  static const MessageMap map = {
      onClicked(221, &CTuZhiView::OnButton<12>), onClicked(223, &CTuZhiView::OnButton<13>),
      onClicked(229, &CTuZhiView::OnButton<0>),  onClicked(228, &CTuZhiView::OnButton<1>),
      onClicked(230, &CTuZhiView::OnButton<2>),  onClicked(232, &CTuZhiView::OnButton<3>),
      onClicked(234, &CTuZhiView::OnButton<4>),  onClicked(236, &CTuZhiView::OnButton<5>),
      onClicked(238, &CTuZhiView::OnButton<6>),  onClicked(242, &CTuZhiView::OnButton<7>),
      onClicked(240, &CTuZhiView::OnButton<8>),  onClicked(226, &CTuZhiView::OnButton<9>),
      onClicked(244, &CTuZhiView::OnButton<10>), onClicked(245, &CTuZhiView::OnButton<11>),
      onMessage(WM_ACAD_KEEPFOCUS, &CTuZhiView::OnACADKeepFocus),
  };
  return map;
}

// Goes through the keeper rather than destroying the window directly, so that tuZhiView does not
// return a closed window.
void CTuZhiView::OnCancel() { CloseTuZhiView(); }

CTuZhiView* tuZhiView() { return kept().open(); }

void ShowTuZhiView() {
  ModuleResources resources;
  kept().show();
}

void CloseTuZhiView() { kept().destroy(); }

void PostSheetViewCommand(int code) {
  // The code is stored before the command is posted, since mkTuZhiView reads it from the window
  // when it runs.
  if (CTuZhiView* view = tuZhiView()) view->m_operation = code;
  M_SetMsgToCmd(L"mkTuZhiView");
}

}  // namespace pxa
