/*
 * Runs the modal editor of a colour-range table and hands the result back to the analysis that
 * asked for it. While the dialog is up, the grid's cell texts are the working copy: the default
 * fill, a loaded file and a colour change all write cells, and saving and OK read them back. Both
 * fills go through layOutRows, which empties the grid first, so a refill drops earlier edits. OK
 * parses the cells into the m_minimums, m_maximums and m_colours lists, which AskColourTable
 * copies out once DoModal has returned IDOK.
 */
#include "text/terrain/common/dialogs/podu_colr.h"

#include <cwchar>

#include "host/win/color_chooser.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"
#include "text/common/module_resources.h"

namespace text {
namespace {

constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr const wchar_t* kTableFilter = L"参数文档(*.prm)|*.prm|所有文件(*.*)|*.*||";
constexpr int kColourColumn = 3;

const wchar_t* const kSlopeHeads[4] = {L"序号", L"最小坡度(%)", L"最大坡度(%)", L"颜色号"};
const wchar_t* const kElevationHeads[4] = {L"序号", L"最小高程(m)", L"最大高程(m)", L"颜色号"};

// The entries run from "0" to "130", so an entry's position equals the row count it shows.
// DoDataExchange relies on this: it moves the selected position straight into m_rows.
std::vector<CString> rowCounts() {
  std::vector<CString> counts;
  for (int i = 0; i <= CPoduColr::kMostRows; ++i) {
    CString text;
    text.Format(L"%d", i);
    counts.push_back(text);
  }
  return counts;
}

CString number(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

// A text that starts with no number gives 0, so a cleared or mistyped limit counts as 0 when the
// table is read.
double decimalOf(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

const DialogTemplate CPoduColr::kTemplate{
    133,
    L"",
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 60, 16}},
        {kWay0, ControlKind::RadioButton, L"三角网法", WS_GROUP, {}, {LayoutHint::kNewRow}},
        {kWay1, ControlKind::RadioButton, L"方格网法"},
        {kChangeColour, ControlKind::Button, L"改颜色"},
        {IDC_STATIC, ControlKind::Static, L"选择表格行数:", 0, {}, {LayoutHint::kNewRow}},
        {kRows, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, rowCounts()},
        {kLoad, ControlKind::Button, L"载入"},
        {kSave, ControlKind::Button, L"保存"},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

CPoduColr::CPoduColr(CWnd* parent) : CDialog(kTemplate, parent) {}

CPoduColr::~CPoduColr() = default;

const MessageMap& CPoduColr::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kRows, &CPoduColr::OnRowsClosed),
      onClicked(kWay0, &CPoduColr::OnWay0),
      onClicked(kWay1, &CPoduColr::OnWay1),
      onClicked(kChangeColour, &CPoduColr::OnChangeColour),
      onClicked(kLoad, &CPoduColr::OnLoad),
      onClicked(kSave, &CPoduColr::OnSave),
  };
  return map;
}

void CPoduColr::DoDataExchange(CDataExchange* pDX) { DDX_CBIndex(pDX, kRows, m_rows); }

BOOL CPoduColr::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CreateTableGrid();
  // Any way but 1 checks the first button. From then on the radio handlers alone keep m_way up to
  // date, since DoDataExchange carries only the row chooser.
  CheckRadioButton(kWay0, kWay1, m_way == 1 ? kWay1 : kWay0);
  if (m_kind == 1) {
    SetDlgItemText(kWay1, L"三维面");
    SetDlgItemText(kWay0, L"填充实体");
  }
  // Puts m_rows into the chooser. The grid was already filled from the same member in
  // CreateTableGrid, so both start out agreeing.
  UpdateData(FALSE);
  SetWindowText(m_caption);
  return TRUE;
}

void CPoduColr::CreateTableGrid() {
  CRect frame;
  GetDlgItem(kFrame)->GetWindowRect(&frame);
  grid_ = std::make_unique<CGridCtrl>();
  // The hidden frame control serves only as the placeholder that gives the grid its rectangle.
  grid_->Create(frame, this, kGrid);
  FillDefaultTable(m_rows);
}

// n + 1 rows of 4 columns with the heads; a grid that cannot hold them says so and stays short.
void CPoduColr::layOutRows(int rows) {
  grid_->DeleteAllItems();
  if (!grid_->SetRowCount(rows + 1) || !grid_->SetColumnCount(4)) {
    AfxMessageBox(L"内存不足!", MB_OK | MB_ICONSTOP);
    return;
  }
  grid_->SetFixedRowCount(1);
  grid_->SetFixedColumnCount(1);
  grid_->SetEditable(TRUE);
  const wchar_t* const* heads = m_kind == 1 ? kElevationHeads : kSlopeHeads;
  for (int column = 0; column < 4; ++column) {
    grid_->SetItemText(0, column, heads[column]);
    for (int row = 0; row <= rows; ++row) grid_->SetItemFormat(row, column, kCellFormat);
  }
  for (int row = 1; row <= rows; ++row) {
    CString index;
    index.Format(L"%d", row);
    grid_->SetItemText(row, 0, index);
  }
}

// The cell's text is the only store of the colour, and table() and OnSave parse or copy it later.
// It is made read-only so that typing cannot part the text from the background; the flag is added
// to the state bits the cell already has.
void CPoduColr::setColourCell(int row, ColourCode code) {
  const ColourCell cell = FormatColorCell(code);
  grid_->SetItemText(row, kColourColumn, cell.text);
  grid_->SetItemBkColour(row, kColourColumn, cell.background);
  grid_->SetItemState(row, kColourColumn, grid_->GetItemState(row, kColourColumn) | GVIS_READONLY);
}

void CPoduColr::FillDefaultTable(int rows) {
  // With 0 rows nothing is rebuilt and the grid keeps what it shows; the check also guards the two
  // divisions below.
  if (!grid_ || rows <= 0) return;
  const double step = (m_rangeMax - m_rangeMin) / rows;
  // Whole-number stride through the 130 ramp entries: 20 rows give 6, so the rows take entries 0,
  // 6, 12 up to 114. With 130 rows the stride is 1 and the whole ramp is used.
  const int stride = kRampEntries / rows;
  layOutRows(rows);
  // layOutRows reports a failure only by message, so the row count tells whether the cells written
  // below exist.
  if (grid_->GetRowCount() != rows + 1) return;
  for (int row = 1; row <= rows; ++row) {
    // Each row starts where the one before ends. For 0 to 100 in 3 rows the cells show 0.00 to
    // 33.33, 33.33 to 66.67 and 66.67 to 100.00, and OK returns these rounded texts, not the exact
    // quotients.
    grid_->SetItemText(row, 1, number(m_rangeMin + step * (row - 1)));
    grid_->SetItemText(row, 2, number(m_rangeMin + step * row));
    const RampColour ramp = PoduColorRamp((row - 1) * stride);
    CString text;
    text.Format(L"%d,%d,%d", ramp.red, ramp.green, ramp.blue);
    setColourCell(row, ParseColorCode(text));
  }
  grid_->AutoSize();
}

// The limits go in exactly as the file spells them, while colours are parsed and formatted again,
// so "12abc" shows as 12. The row chooser and m_rows stay as they were and may differ from the
// number of rows loaded.
void CPoduColr::FillTableFromLists(const ColourTableTexts& texts) {
  if (!grid_ || !texts.usable()) return;
  const int rows = static_cast<int>(texts.colours.size());
  layOutRows(rows);
  if (grid_->GetRowCount() != rows + 1) return;
  for (int row = 1; row <= rows; ++row) {
    grid_->SetItemText(row, 1, texts.minimums[row - 1]);
    grid_->SetItemText(row, 2, texts.maximums[row - 1]);
    setColourCell(row, ParseColorCode(texts.colours[row - 1]));
  }
  grid_->AutoSize();
}

void CPoduColr::OnRowsClosed() {
  UpdateData(TRUE);
  // A chooser with no selection gives a negative position, which becomes 0 and so leaves the table
  // alone.
  if (m_rows < 0) m_rows = 0;
  UpdateData(FALSE);
  FillDefaultTable(m_rows);
}

void CPoduColr::OnChangeColour() {
  if (!grid_) return;
  const CCellID focus = grid_->GetFocusCell();
  if (!focus.IsValid()) return;
  // Row 0 holds the heads. In the rows below, the focused column does not matter: the row's colour
  // cell is the one changed.
  if (focus.row == 0) {
    AfxMessageBox(L"请先选择需修改颜色的单元格!");
    return;
  }
  const ColourCode code = ParseColorCode(grid_->GetItemText(focus.row, kColourColumn));
  AcCmColor colour = entityColour(code);
  const AcCmColor start = colour;
  if (!acedSetColorDialogTrueColor(colour, false, start)) return;
  CString text;
  ColourCode chosen = 0;
  // A true colour goes through the same "r,g,b" text as the cells, so 10,20,30 becomes 0xC20A141E;
  // any other choice is kept as its palette index.
  if (colour.isByColor()) {
    text.Format(L"%d,%d,%d", colour.red(), colour.green(), colour.blue());
    chosen = ParseColorCode(text);
  } else {
    chosen = static_cast<ColourCode>(colour.colorIndex());
  }
  setColourCell(focus.row, chosen);
  grid_->RedrawCell(focus.row, kColourColumn);
}

void CPoduColr::OnLoad() {
  CFileDialog chooser(TRUE, L"*.prm", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kTableFilter,
                      this);
  if (chooser.DoModal() != IDOK) return;
  const ColourTableRead read = readColourTableFile(chooser.GetPathName(), kind());
  // Damage or a table of the other kind ends the load before the grid is touched.
  if (plandb::tellDamage(read.read) || read.otherKind) return;
  FillTableFromLists(read.texts);
}

void CPoduColr::OnSave() {
  CFileDialog chooser(FALSE, L"*.prm", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      kTableFilter, this);
  if (chooser.DoModal() != IDOK || !grid_) return;
  ColourTableTexts texts;
  for (int row = 1; row < grid_->GetRowCount(); ++row) {
    texts.minimums.push_back(grid_->GetItemText(row, 1));
    texts.maximums.push_back(grid_->GetItemText(row, 2));
    texts.colours.push_back(grid_->GetItemText(row, kColourColumn));
  }
  CString why;
  if (writeColourTableFile(chooser.GetPathName(), kind(), texts, why)) return;
  CString caption;
  GetWindowText(caption);
  M_ReportFailureBox(L"无法保存颜色表!", why, caption, MB_OK, this);
}

ColourTable CPoduColr::table() const {
  ColourTable table;
  // Row 0 is the heads, so data starts at 1. Without a grid the table comes back empty.
  for (int row = 1; grid_ && row < grid_->GetRowCount(); ++row) {
    table.minimums.push_back(decimalOf(grid_->GetItemText(row, 1)));
    table.maximums.push_back(decimalOf(grid_->GetItemText(row, 2)));
    table.colours.push_back(ParseColorCode(grid_->GetItemText(row, kColourColumn)));
  }
  return table;
}

void CPoduColr::OnOK() {
  UpdateData(TRUE);
  if (!grid_) return;
  // A grid that lacks its four columns keeps the dialog open, with the result lists unchanged.
  if (grid_->GetRowCount() <= 0 || grid_->GetColumnCount() != 4) return;
  const ColourTable rows = table();
  m_minimums = rows.minimums;
  m_maximums = rows.maximums;
  m_colours = rows.colours;
  EndDialog(IDOK);
}

}  // namespace text

namespace text {

bool AskColourTable(const CString& caption, TableKind kind, int& way, int rows, double rangeMin,
                    double rangeMax, ColourTable& table) {
  // Declared before the dialog so that the module's resources stay current until the dialog has
  // been destroyed.
  ModuleResources resources;
  CPoduColr dialog;
  dialog.m_caption = caption;
  dialog.m_kind = kind == TableKind::kElevation ? 1 : 0;
  dialog.m_way = way;
  dialog.m_rows = rows;
  dialog.m_rangeMin = rangeMin;
  dialog.m_rangeMax = rangeMax;
  // On cancel the caller's way and table keep their values, even if a radio button was clicked,
  // because only the dialog's copies changed.
  if (dialog.DoModal() != IDOK) return false;
  way = dialog.m_way;
  table.minimums = dialog.m_minimums;
  table.maximums = dialog.m_maximums;
  table.colours = dialog.m_colours;
  return true;
}

}  // namespace text
