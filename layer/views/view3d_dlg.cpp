/*
 * One table of coded buttons drives both the dialog's layout and its click handlers, so a button
 * added there gets its control and its handler together. A click stores the button's code in the
 * dialog and sends a command line; the command later finds the dialog through openView3dDlg() and
 * reads the code. The views' shared memory owns the dialog, and closing moves it to a second slot
 * instead of freeing it at once.
 */
#include "layer/views/view3d_dlg.h"

#include "host/win/control_bars.h"
#include "layer/views/views_memory.h"
#include "plandb/helpers/command_input.h"

namespace layer {
namespace {

// The coded buttons: control number, caption, operation code.
struct CodedButton {
  int id;
  const wchar_t* caption;
  int code;
};
constexpr CodedButton kCodedButtons[] = {
    {130, L"左后", 0},  {131, L"正后", 1},  {135, L"右后", 2},  {137, L"正左", 3},
    {139, L"平面", 4},  {141, L"正右", 5},  {143, L"左前", 6},  {145, L"正前", 7},
    {146, L"右前", 8},  {147, L"二维", 9},  {148, L"三维", 10}, {149, L"隐藏", 11},
    {150, L"真实", 12}, {151, L"无框", 13}, {152, L"概念", 14}, {153, L"背景", 15},
    {154, L"日光", 16}, {155, L"透视", 17},
};

// Three rows of views, then the styles, then 背景 日光 透视, then 动态观察 and 关闭.
std::vector<ControlTemplate> buttonControls() {
  std::vector<ControlTemplate> list{{IDC_STATIC, ControlKind::GroupBox, L"视点"}};
  for (const CodedButton& button : kCodedButtons) {
    // The index comes from pointer subtraction, so the loop must take the buttons by reference; a
    // copy would not lie in the table.
    const int at = static_cast<int>(&button - kCodedButtons);
    if (at == 9) list.push_back({IDC_STATIC, ControlKind::GroupBox, L"样式"});
    if (at == 15) list.push_back({IDC_STATIC, ControlKind::GroupBox, L"效果"});
    // Rows start at 0, 3 and 6 for the views, at 9 and 12 for the styles and at 15 for the
    // effects. These positions follow the table's order, so inserting a button shifts them.
    const bool rowStart = at < 9 ? at % 3 == 0 : at == 9 || at == 12 || at == 15;
    LayoutHint hint;
    hint.place = rowStart ? LayoutHint::kNewRow : LayoutHint::kSameRow;
    list.push_back({button.id, ControlKind::Button, button.caption, 0, {}, hint});
  }
  LayoutHint newRow;
  newRow.place = LayoutHint::kNewRow;
  list.push_back({CView3dDlg::kOrbit, ControlKind::Button, L"动态观察", 0, {}, newRow});
  LayoutHint sameRow;
  sameRow.place = LayoutHint::kSameRow;
  list.push_back({IDCANCEL, ControlKind::Button, L"关闭", 0, {}, sameRow});
  return list;
}

}  // namespace

const DialogTemplate CView3dDlg::kTemplate{103, L"轴侧观察", buttonControls()};

CView3dDlg::CView3dDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CView3dDlg::OnInitDialog() {
  const BOOL shown = CDialog::OnInitDialog();
  CRect frame;
  GetWindowRect(&frame);
  M_MoveWindow(this, frame.Width(), frame.Height());
  return shown;
}

const MessageMap& CView3dDlg::GetMessageMap() const {
  // Built on the first call and shared by every instance, so the handlers work on the dialog
  // passed to them and capture only their code.
  static const MessageMap map = [] {
    MessageMap rows;
    for (const CodedButton& button : kCodedButtons) {
      const int code = button.code;
      rows.push_back({Event::Clicked, button.id, [code](CDialog& dialog, Notification&) {
                        // The code is stored before the command is sent, since the command reads
                        // it from the dialog.
                        static_cast<CView3dDlg&>(dialog).View3dOp = code;
                        M_SetMsgToCmd(L"M_View3dParm");
                      }});
    }
    rows.push_back(onClicked(kOrbit, &CView3dDlg::OnOrbit));
    return rows;
  }();
  return map;
}

void CView3dDlg::OnOrbit() { M_SetMsgToCmd(L"3DORBIT"); }

void CView3dDlg::OnOK() {
  CDialog::OnOK();
  CloseView3dDlg();
}

void CView3dDlg::OnCancel() {
  CDialog::OnCancel();
  CloseView3dDlg();
}

// The dialog enters the shared memory only after Create succeeds; on failure the local pointer
// frees it and a later call can try again.
void ShowView3dDlg() {
  ViewsMemory& state = viewsMemory();
  if (state.view3dDlg) return;
  auto dialog = std::make_unique<CView3dDlg>(acedGetAcadFrame());
  if (!dialog->Create(acedGetAcadFrame())) return;
  dialog->ShowWindow(SW_SHOW);
  state.view3dDlg = std::move(dialog);
}

bool CloseView3dDlg() {
  ViewsMemory& state = viewsMemory();
  if (!state.view3dDlg) return true;
  const bool destroyed = state.view3dDlg->DestroyWindow();
  // Closing may run inside the dialog's own handler: the object is freed later.
  state.closedView3dDlg = std::move(state.view3dDlg);
  return destroyed;
}

// The caller does not own the pointer; ask again after a close, when it is null.
CView3dDlg* openView3dDlg() { return viewsMemory().view3dDlg.get(); }

}  // namespace layer
