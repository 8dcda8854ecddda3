/*
 * Shows a table of width pairs in an editable grid and saves it as a parameter file. Opening
 * builds the grid first, then reads the file through the derived class and fills the cells only
 * when the whole file was read. The result of that read is kept until OK, which uses it to ask
 * before a damaged file is replaced. OK takes the options from the combo boxes before it builds
 * the bytes, since the bytes are made from the stored options. Loading the defaults changes only
 * the dialog, and the file waits for OK.
 */
#include "object/road/parameters/dialogs/road_table_dlg.h"

#include <cwchar>

#include "host/win/controls_list.h"
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"

namespace object {
namespace {

constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

// A pair of roads has one value whichever is named first, so the half where the column class is
// larger is left unused: row 2, column 5 is the same pair as row 5, column 2.
bool aboveDiagonal(int row, int column) { return column > row; }

// Null when the control is absent or is no combo box, so callers test the result.
CComboBox* comboOf(CDialog* dialog, int id) {
  return dynamic_cast<CComboBox*>(dialog->GetDlgItem(id));
}

}  // namespace

const DialogTemplate CSetRoadParm::kTemplate{
    123,
    L"设置道路转弯半径",
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 90, 20}},
        {IDC_STATIC, ControlKind::Static, L"交叉口:", 0, {}, {LayoutHint::kNewRow}},
        {kJunctionKind,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"圆角处理", L"方角处理(按半径)", L"方角处理(按缘石)", L"方角处理(按视距)"}},
        {IDC_STATIC, ControlKind::Static, L"交叉角度的影响:"},
        // The entry's index is the stored value: 1 lets the crossing angle change the radius.
        {kAngleInfluence,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"不影响转弯半径", L"影响转弯半径"}},
        {kDefaults, ControlKind::Button, L"默认值", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

// Has no combo boxes, and its class keeps the empty option hooks of the base.
const DialogTemplate CSetRdCutDlg::kTemplate{
    133,
    L"设置道路切角参数",
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 90, 20}},
        {kDefaults, ControlKind::Button, L"默认值", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

CRoadTableDlg::CRoadTableDlg(const DialogTemplate& dialogTemplate, CWnd* parent)
    : CDialog(dialogTemplate, parent) {}

CRoadTableDlg::~CRoadTableDlg() = default;

const MessageMap& CRoadTableDlg::GetMessageMap() const {
  static const MessageMap map = {onClicked(kDefaults, &CRoadTableDlg::OnDefaults)};
  return map;
}

// For example 300 is stored as 44, -1 as 255, "12x" as 12 and "abc" as 0.
BYTE CRoadTableDlg::cellValue(const CString& text) {
  const wchar_t* start = text.GetString();
  while (*start == L' ' || *start == L'\t') ++start;
  wchar_t* end = nullptr;
  const long long value = std::wcstoll(start, &end, 10);
  // An unmoved end pointer means no digits were found.
  return end == start ? 0 : BYTE(static_cast<unsigned long long>(value) & 0xFF);
}

BOOL CRoadTableDlg::OnInitDialog() {
  const BOOL shown = CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  makeGrid();
  RoadTableCells cells{};
  read_ = readFile(cells);
  plandb::tellDamage(read_);
  // After an incomplete read the cells keep the spaces from makeGrid and all of them can be
  // edited. The options keep their initial values and are shown all the same.
  if (read_.complete()) fillCells(cells);
  showOptions();
  return shown;
}

// The grid takes the place of the frame control, one row and one column larger than the table for
// the labels. Data cells therefore sit at class + 1 in both directions, which fillCells and
// typedCells must match.
void CRoadTableDlg::makeGrid() {
  CRect frame;
  GetDlgItem(kFrame)->GetWindowRect(&frame);
  grid_ = std::make_unique<CGridCtrl>();
  grid_->Create(frame, this, kGrid);
  grid_->SetEditable(TRUE);
  grid_->SetRowCount(kWidthClasses + 1);
  grid_->SetColumnCount(kWidthClasses + 1);
  grid_->SetFixedRowCount(1);
  grid_->SetFixedColumnCount(1);
  for (int row = 0; row <= kWidthClasses; ++row)
    for (int column = 0; column <= kWidthClasses; ++column) {
      grid_->SetItemFormat(row, column, kCellFormat);
      // Data cells start as a space, which cellValue reads as 0.
      CString text = L" ";
      if (row == 0 && column == 0)
        text = L"路宽";
      else if (row == 0)
        text = kWidthClassLabels[column - 1];
      else if (column == 0)
        text = kWidthClassLabels[row - 1];
      grid_->SetItemText(row, column, text);
    }
  grid_->AutoSize();
}

// Every data cell from the table; those above the diagonal read-only and empty.
void CRoadTableDlg::fillCells(const RoadTableCells& cells) {
  for (int row = 0; row < kWidthClasses; ++row)
    for (int column = 0; column < kWidthClasses; ++column) {
      CString text;
      text.Format(L"%d", cells[row * kWidthClasses + column]);
      if (aboveDiagonal(row, column)) {
        // The flag is added to the cell's other states. Nothing here takes it away again, so once
        // a table was filled in, the upper half stays locked.
        grid_->SetItemState(row + 1, column + 1,
                            grid_->GetItemState(row + 1, column + 1) | GVIS_READONLY);
        // The value is hidden, and the empty text reads back as 0, so OK stores 0 above the
        // diagonal whatever the file held there.
        text.Empty();
      }
      grid_->SetItemText(row + 1, column + 1, text);
    }
}

// Goes through all 196 cells, the upper half included: when no table was filled in, values typed
// there are stored too.
RoadTableCells CRoadTableDlg::typedCells() const {
  RoadTableCells cells{};
  for (int row = 0; row < kWidthClasses; ++row)
    for (int column = 0; column < kWidthClasses; ++column)
      cells[row * kWidthClasses + column] = cellValue(grid_->GetItemText(row + 1, column + 1));
  return cells;
}

void CRoadTableDlg::OnDefaults() {
  if (AfxMessageBox(L"真的装入默认值吗?", MB_YESNO | MB_ICONWARNING) != IDYES) return;
  // The options must be reset before showOptions copies them to the combo boxes.
  defaultOptions();
  grid_->AutoSize();
  fillCells(defaultRoadTable());
  showOptions();
}

// A file opened damaged is replaced only when the planner says so.
void CRoadTableDlg::OnOK() {
  // Saying no leaves the dialog open with nothing taken over or written.
  if (!plandb::confirmReplacing(read_, this)) return;
  takeOptions();
  const std::vector<BYTE> bytes = fileBytes(typedCells());
  CString why;
  if (!writeRoadTableFile(fileName(), bytes, why)) {
    CString message;
    message.Format(L"无法保存%ls!", fileName());
    CString caption;
    GetWindowText(caption);
    M_ReportFailureBox(message, why, caption, MB_OK, this);
    // Returning before the base class's OnOK is what keeps the dialog open, with the typed cells
    // still in the grid for another try.
    return;
  }
  CDialog::OnOK();
}

plandb::ParameterFileRead CSetRoadParm::readFile(RoadTableCells& cells) {
  RoadParmFile file;
  const plandb::ParameterFileRead read = readRoadParmFile(file);
  if (read.complete()) {
    // Copies the file's cells along with the options; fileBytes later puts the grid's cells over
    // them.
    options_ = file;
    cells = file.cells;
  }
  return read;
}

std::vector<BYTE> CSetRoadParm::fileBytes(const RoadTableCells& cells) const {
  RoadParmFile file = options_;
  file.cells = cells;
  return roadParmBytes(file);
}

void CSetRoadParm::showOptions() {
  // The entry's index is the stored number, so the order of the entries in the template is part of
  // the file format.
  if (CComboBox* kind = comboOf(this, kJunctionKind)) kind->SetCurSel(options_.junctionKind);
  if (CComboBox* influence = comboOf(this, kAngleInfluence))
    influence->SetCurSel(options_.angleInfluence);
}

void CSetRoadParm::takeOptions() {
  CComboBox* kind = comboOf(this, kJunctionKind);
  CComboBox* influence = comboOf(this, kAngleInfluence);
  // With nothing selected the option keeps its former value, where storing the index would write
  // -1.
  if (kind && kind->GetCurSel() != CB_ERR) options_.junctionKind = kind->GetCurSel();
  if (influence && influence->GetCurSel() != CB_ERR)
    options_.angleInfluence = influence->GetCurSel();
}

}  // namespace object
