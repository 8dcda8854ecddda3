/*
 * Shows the rain table in an editable grid and writes it back on request. Opening the dialog reads
 * the file, or falls back to the built-in rows, and hands head and cells to FillGrid, which
 * creates the grid at its first use. From then on the grid holds the working copy: the buttons
 * change only the grid, and OnOK collects its texts again for LoadOrSave. The result of the first
 * read is kept in read_, because saving over the file depends on it.
 */
#include "plandb/helpers/rain/rain_parm_dialog.h"

#include "host/win/message_box.h"
#include "plandb/helpers/data_files.h"
#include "plandb/helpers/failures.h"

namespace plandb::rain {
namespace {

// A cell's text: centred on one line, cut with an ellipsis.
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

}  // namespace

const DialogTemplate CRainParm::kTemplate{
    135,
    L"各地雨水参数",
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 70, 20}},
        {kDefaults, ControlKind::Button, L"缺省值", 0, {}, {LayoutHint::kNewRow}},
        {kInsertRow, ControlKind::Button, L"插入行"},
        {kDeleteRow, ControlKind::Button, L"删除行"},
        {IDOK, ControlKind::Button, L"保存"},
        {IDCANCEL, ControlKind::Button, L"关闭", BS_DEFPUSHBUTTON},
    }};

CRainParm::~CRainParm() = default;

int CRainParm::LoadOrSave(std::vector<CString>& head, std::vector<CString>& cells, int save,
                          CString* why) {
  // Works on copies, so a failed read leaves the caller's lists as they were.
  RainTable table{head, cells};
  // Any value but 1 reads.
  if (save == 1) {
    const std::vector<char> bytes = rainTableBytes(table);
    return M_WriteDataFile(kRainParmFile, {bytes.data(), bytes.size()}, why);
  }
  CString path;
  if (!rainParmPath(path)) return 0;
  if (!readRainTable(path, table).complete()) return 0;
  head = std::move(table.head);
  cells = std::move(table.cells);
  return 1;
}

int CRainParm::DefaultTable(std::vector<CString>& head, std::vector<CString>& cells) {
  RainTable table = M_DefaultRainTable();
  head = std::move(table.head);
  cells = std::move(table.cells);
  return 1;
}

const MessageMap& CRainParm::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kDefaults, &CRainParm::OnDefaults),
      onClicked(kInsertRow, &CRainParm::OnInsertRow),
      onClicked(kDeleteRow, &CRainParm::OnDeleteRow),
  };
  return map;
}

BOOL CRainParm::OnInitDialog() {
  const BOOL shown = CDialog::OnInitDialog();
  std::vector<CString> head, cells;
  RainTable table;
  CString path;
  if (rainParmPath(path)) read_ = readRainTable(path, table);
  // Damage is told before the built-in rows take the file's place in the grid, where they would
  // otherwise pass for its content.
  tellDamage(read_);
  if (read_.complete()) {
    head = std::move(table.head);
    cells = std::move(table.cells);
  } else {
    DefaultTable(head, cells);
  }
  FillGrid(head, cells);
  if (grid_) grid_->AutoSize();
  return shown;
}

void CRainParm::FillGrid(const std::vector<CString>& head, const std::vector<CString>& cells) {
  // With no head or no cells the grid stays as it is, or is not created at all; the handlers
  // therefore test grid_. The check also keeps the division below from dividing by zero.
  if (head.empty() || cells.empty()) return;
  if (!grid_) {
    CRect frame;
    GetDlgItem(kFrame)->GetWindowRect(&frame);
    grid_ = std::make_unique<CGridCtrl>();
    grid_->Create(frame, this, kGrid);
    grid_->SetEditable(TRUE);
  }
  // A partial last row is dropped: 20 cells under 8 columns give 2 rows, and the last 4 cells are
  // not shown.
  const int columns = int(head.size()), rows = int(cells.size()) / columns;
  // One row more than the data, for the head in row 0.
  grid_->SetRowCount(rows + 1);
  grid_->SetColumnCount(columns);
  grid_->SetFixedRowCount(1);
  grid_->SetFixedColumnCount(0);
  for (int j = 0; j < columns; ++j) {
    grid_->SetItemFormat(0, j, kCellFormat);
    grid_->SetItemText(0, j, head[std::size_t(j)]);
  }
  for (int r = 1; r <= rows; ++r)
    for (int j = 0; j < columns; ++j) {
      grid_->SetItemFormat(r, j, kCellFormat);
      // Data starts at grid row 1, hence r - 1: with 8 columns, row 2 and column 3 show cell 11.
      grid_->SetItemText(r, j, cells[std::size_t((r - 1) * columns + j)]);
    }
}

void CRainParm::OnDefaults() {
  if (!grid_) return;
  std::vector<CString> head, cells;
  DefaultTable(head, cells);
  FillGrid(head, cells);
  grid_->AutoSize();
}

void CRainParm::OnInsertRow() {
  if (!grid_) return;
  const CCellID focus = grid_->GetFocusCell();
  // The head row is no data row, so a focus there, or none, inserts nothing.
  if (!focus.IsValid() || focus.row < grid_->GetFixedRowCount()) return;
  const int row = grid_->InsertRow(L" ", focus.row);
  // The new row did not pass through FillGrid, so its cells get the common format here; a negative
  // row means that none was added.
  if (row >= 0)
    for (int j = 0; j < grid_->GetColumnCount(); ++j) grid_->SetItemFormat(row, j, kCellFormat);
  grid_->AutoSize();
}

void CRainParm::OnDeleteRow() {
  if (!grid_) return;
  const CCellID focus = grid_->GetFocusCell();
  // Keeps the head row from being deleted, since OnOK reads the column names from row 0.
  if (!focus.IsValid() || focus.row < grid_->GetFixedRowCount()) return;
  grid_->DeleteRow(focus.row);
  grid_->AutoSize();
}

// A file opened damaged is replaced only when the planner says so.
void CRainParm::OnOK() {
  if (!grid_ || !confirmReplacing(read_, this)) return;
  std::vector<CString> head, cells;
  // Collects the texts in the order FillGrid laid them out, row by row, so that the cell list
  // stays row-major and its length a multiple of the head's.
  for (int j = 0; j < grid_->GetColumnCount(); ++j) head.push_back(grid_->GetItemText(0, j));
  for (int r = 1; r < grid_->GetRowCount(); ++r)
    for (int j = 0; j < grid_->GetColumnCount(); ++j) cells.push_back(grid_->GetItemText(r, j));
  CString why;
  // The base class's OnOK is not called on either path, which keeps the dialog open for further
  // edits.
  if (LoadOrSave(head, cells, 1, &why)) {
    read_ = ParameterFileRead{};  // the file is whole now
    AfxMessageBox(L"已成功保存!", MB_OK);
  } else {
    M_ReportFailureBox(L"无法保存雨水参数文件rainparm.dat!", why, L"各地雨水参数", MB_OK, this);
  }
}

}  // namespace plandb::rain
