/*
 * Shows a table of results in a resizable window and passes it on to the grid helpers. The caller
 * fills the heads, the cells and the title before DoModal; OnInitDialog then moves the controls to
 * their opening places and builds the grid where the frame is. From then on WM_SIZE lays out the
 * buttons and the grid again, and the three table buttons work on that grid. The grid can be null,
 * so the layout checks it before use.
 */
#include "pipeline/calc/dialogs/rain_cal_dlg.h"

#include "host/win/window_size.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/grid_exchange/grid_exchange.h"
#include "plandb/helpers/grid_exchange/grid_table.h"
#include "plandb/helpers/registration.h"

namespace pipeline {

namespace {

ControlTemplate bottomButton(int id, const wchar_t* text, DWORD style = 0) {
  return {id, ControlKind::Button, text, style, {}, {LayoutHint::kSameRow}};
}

// The controls' places in dialog units, as the window opens.
const struct ControlPlace {
  int id;
  // Left, top, right, bottom; the buttons are all 50 by 14 units.
  CRect units;
} kPlaces[] = {
    {CRainCalDlg::kFrame, {7, 7, 371, 170}},
    {CRainCalDlg::kFileOut, {7, 173, 57, 187}},
    {CRainCalDlg::kFileIn, {62, 173, 112, 187}},
    {CRainCalDlg::kDrawTable, {117, 173, 167, 187}},
    {IDOK, {249, 173, 299, 187}},
    {IDCANCEL, {310, 173, 360, 187}},
};

void placeControl(CWnd* control, int left, int top, int width, int height) {
  control->MoveWindow(CRect{left, top, left + width, top + height});
}

}  // namespace

// The layout hints are overridden by kPlaces as the dialog opens. WS_THICKFRAME gives the border
// that can be dragged, and so the WM_SIZE messages OnSize handles.
const DialogTemplate CRainCalDlg::kTemplate{
    229,
    L"水力计算结果查询",
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 120, 20}},
        {kFileOut, ControlKind::Button, L"文件输出", 0, {}, {LayoutHint::kNewRow}},
        bottomButton(kFileIn, L"文件输入", WS_DISABLED),
        bottomButton(kDrawTable, L"图中绘制"),
        bottomButton(IDOK, L"确定", BS_DEFPUSHBUTTON),
        bottomButton(IDCANCEL, L"取消"),
    },
    nullptr,
    WS_THICKFRAME};

CRainCalDlg::CRainCalDlg(CWnd* parent) : CAcUiDialog(kTemplate, parent) {}
CRainCalDlg::~CRainCalDlg() = default;

BOOL CRainCalDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  SetWindowText(m_title);
  for (const auto& p : kPlaces)
    if (CWnd* control = GetDlgItem(p.id)) control->MoveWindow(M_DialogUnitsToPixels(p.units));
  // Comes after the moves, since the grid is built from the frame control. Without cells there is
  // no grid and grid_ stays null.
  plandb::CreateListGrid(*this, kFrame, grid_, m_heads, m_cells, plandb::kCentredCellFormat);
  return TRUE;
}

BOOL CRainCalDlg::DestroyWindow() {
  // The grid is a child of this window, so it goes first.
  grid_.reset();
  return CAcUiDialog::DestroyWindow();
}

const MessageMap& CRainCalDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kFileOut, &CRainCalDlg::OnFileOut),
      onClicked(kFileIn, &CRainCalDlg::OnFileIn),
      onClicked(kDrawTable, &CRainCalDlg::OnDrawTable),
      onMessage(WM_SIZE, &CRainCalDlg::OnSize),
  };
  return map;
}

void CRainCalDlg::OnFileOut() { plandb::GridFileOut(*this, grid_.get()); }

void CRainCalDlg::OnFileIn() { plandb::GridFileIn(*this, grid_.get()); }

void CRainCalDlg::OnDrawTable() { plandb::drawGridTable(*this, grid_.get()); }

LRESULT CRainCalDlg::OnSize(WPARAM, LPARAM size) {
  placeControls(LOWORD(size), HIWORD(size));
  return 0;
}

void CRainCalDlg::placeControls(int cx, int cy) {
  CWnd *fileOut = GetDlgItem(kFileOut), *fileIn = GetDlgItem(kFileIn);
  CWnd *draw = GetDlgItem(kDrawTable), *frame = GetDlgItem(kFrame);
  CWnd *ok = GetDlgItem(IDOK), *cancel = GetDlgItem(IDCANCEL);
  // WM_SIZE can arrive while the window is being created, before its controls exist.
  if (!fileOut || !fileIn || !draw || !frame || !ok || !cancel) return;
  CRect button;
  fileOut->GetWindowRect(&button);
  ScreenToClient(&button);
  // The size of one button serves for all five. With w 100, h 28 and a client area of 760 by 400,
  // y is 368, the left buttons start at 7, 112 and 217, the right ones at 531 and 642, and the
  // grid ends at 365, 3 pixels above them.
  const int w = button.Width(), h = button.Height(), y = cy - h - 4;
  placeControl(fileOut, 7, y, w, h);
  placeControl(fileIn, w + 12, y, w, h);
  placeControl(draw, 2 * w + 17, y, w, h);
  placeControl(ok, cx - 2 * w - 29, y, w, h);
  placeControl(cancel, cx - w - 18, y, w, h);
  placeControl(frame, 7, 7, cx - 14, cy - h - 14);
  if (grid_) placeControl(grid_.get(), 7, 7, cx - 14, cy - h - 14);
  Invalidate();
}

}  // namespace pipeline
