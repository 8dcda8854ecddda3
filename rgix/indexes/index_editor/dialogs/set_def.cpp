/*
 * Lets the planner edit the table of default indexes and save it. OnInitDialog builds the grid,
 * reads rgix.dat into a flat list and has FillGridFromArray spread that list over the cells. OnOK
 * gathers the cells in the same row-by-row order and hands them to ReadWriteIndexDefaults. The
 * result of the opening read stays in read_, because OnOK needs it to decide whether to ask before
 * replacing the file.
 */
#include "rgix/indexes/index_editor/dialogs/set_def.h"

#include "host/win/menu.h"
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"
#include "rgix/common/data_folder.h"
#include "rgix/indexes/index_editor/index_defaults.h"

namespace rgix {
namespace {

const MenuTemplate kSetDefMenu{113, {{0, L"选项", {{CSetDef::kLoadDefaults, L"装入缺省值(&D)"}}}}};

// The file stores texts without column names, so this order is also the meaning of the stored
// columns; moving a heading would relabel existing data.
constexpr const wchar_t* kHeadings[kIndexDefaultColumns] = {
    L"用地性质",     L"容积率",       L"建筑密度",   L"绿地率",  L"建筑限高",
    L"自行车位参数", L"机动车位参数", L"总户数参数", L"户均人数"};

}  // namespace

const DialogTemplate CSetDef::kTemplate{
    115,
    L"控制指标缺省值设置",
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 90, 20}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消(&C)"},
    },
    &kSetDefMenu};

const MessageMap& CSetDef::GetMessageMap() const {
  static const MessageMap map = {
      onCommand(kLoadDefaults, &CSetDef::OnLoadDefaults),
  };
  return map;
}

// The static kFrame only marks the place the grid takes. The grid's number kGrid must stay equal
// to kDialogGrid (both 100), since FillGridFromArray finds it by that number.
void CSetDef::createGrid() {
  CRect frame;
  GetDlgItem(kFrame)->GetWindowRect(&frame);
  grid_ = std::make_unique<CGridCtrl>();
  grid_->Create(frame, this, kGrid);
  grid_->SetEditable(TRUE);
  grid_->EnableDragAndDrop(TRUE);
  grid_->SetRowCount(kIndexDefaultRows + 1);
  grid_->SetColumnCount(kIndexDefaultColumns);
  grid_->SetFixedRowCount(1);
  grid_->SetFixedColumnCount(1);
  grid_->SetFixedColumnsEditable(TRUE);  // the land use of each row is typed too
  for (int row = 0; row <= kIndexDefaultRows; ++row) {
    for (int col = 0; col < kIndexDefaultColumns; ++col) {
      grid_->SetItemFormat(row, col, kGridCellFormat);
      // A cell nobody fills keeps a single space, and OnOK collects that space like any other
      // text.
      grid_->SetItemText(row, col, row == 0 ? kHeadings[col] : L" ");
    }
  }
}

BOOL CSetDef::OnInitDialog() {
  const BOOL shown = CDialog::OnInitDialog();
  // The grid has to exist before the list is poured in, because FillGridFromArray silently does
  // nothing without one.
  createGrid();
  CStringArray texts;
  CString path;
  if (M_GetDataFilePath(kIndexDefaults, path)) read_ = readIndexDefaults(path, texts);
  plandb::tellDamage(read_);
  // Even a complete read fills the grid only if it holds exactly 47 x 9 = 423 texts; otherwise the
  // blank cells stay.
  if (read_.complete())
    FillGridFromArray(this, texts);
  else
    OnLoadDefaults();
  grid_->AutoSize();
  return shown;
}

// There is no built-in table to load.
void CSetDef::OnLoadDefaults() {}

// A file opened damaged is replaced only when the planner says so.
void CSetDef::OnOK() {
  if (!plandb::confirmReplacing(read_, this)) return;
  if (grid_) {
    CStringArray texts;
    // Row 0 holds the headings and is not saved. Cell (1, 0) becomes text 0 and cell (2, 0) text
    // 9.
    for (int row = 1; row <= kIndexDefaultRows; ++row)
      for (int col = 0; col < kIndexDefaultColumns; ++col) texts.Add(grid_->GetItemText(row, col));
    CString why;
    if (!ReadWriteIndexDefaults(this, texts, 1, &why)) {
      M_ReportFailureBox(L"无法保存控制指标缺省值文件rgix.dat!", why, L"控制指标缺省值设置", MB_OK,
                         this);
      // Returning before EndDialog keeps the dialog open with its edits, so the planner can try
      // again.
      return;
    }
  }
  EndDialog(IDOK);
}

}  // namespace rgix
