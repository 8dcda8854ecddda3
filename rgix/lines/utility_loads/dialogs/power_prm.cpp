/*
 * Lets the user edit the water, power and telephone rates per land use code in a grid. Opening the
 * dialog reads the stored rates once, reports damage and fills the rows; the defaults button
 * replaces only the rows shown. Confirming turns the rows back into records and writes them. The
 * read result is kept from opening to confirming, because it decides whether the user is asked
 * before the file is replaced.
 */
#include "rgix/lines/utility_loads/dialogs/power_prm.h"

#include <cwchar>

#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"
#include "rgix/indexes/index_editor/index_defaults.h"

namespace rgix {
namespace {

constexpr const wchar_t* kHeads[4] = {L"用地性质", L"用水量(升)", L"电力负荷(瓦)", L"电话数量(门)"};

}  // namespace

const DialogTemplate CPowerPrm::kTemplate{
    134,
    L"设置计算参数（建筑面积每平米）",
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 60, 20}},
        {kDefaults, ControlKind::Button, L"缺省", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

const MessageMap& CPowerPrm::GetMessageMap() const {
  static const MessageMap map = {onClicked(kDefaults, &CPowerPrm::OnDefaults)};
  return map;
}

BOOL CPowerPrm::OnInitDialog() {
  // The base call comes first because it creates the controls, and FillGrid looks up the frame
  // among them.
  const BOOL shown = CDialog::OnInitDialog();
  FillGrid();
  if (grid_) grid_->AutoSize();
  return shown;
}

void CPowerPrm::FillGrid() {
  // An existing grid means the rates were already read; edits in it are not overwritten.
  if (grid_) return;
  std::vector<PowerRate> records;
  read_ = readPowerParms(records);
  plandb::tellDamage(read_);
  CRect frame;
  GetDlgItem(kFrame)->GetWindowRect(&frame);
  grid_ = std::make_unique<CGridCtrl>();
  grid_->Create(frame, this, kGrid);
  grid_->SetEditable(TRUE);
  showRows(records);
}

void CPowerPrm::showRows(const std::vector<PowerRate>& records) {
  // One row more than the records for the headings, so grid row 1 shows record 0.
  grid_->SetRowCount(int(records.size()) + 1);
  grid_->SetColumnCount(4);
  grid_->SetFixedRowCount(1);
  grid_->SetFixedColumnCount(1);
  for (int col = 0; col < 4; ++col) {
    grid_->SetItemFormat(0, col, kGridCellFormat);
    grid_->SetItemText(0, col, kHeads[col]);
  }
  for (int row = 1; row <= int(records.size()); ++row) {
    const PowerRate& r = records[std::size_t(row - 1)];
    const double rates[3] = {r.water, r.power, r.telephone};
    grid_->SetItemFormat(row, 0, kGridCellFormat);
    grid_->SetItemText(row, 0, r.code);
    for (int col = 1; col < 4; ++col) {
      CString text;
      // OnOK reads these texts back, so the two decimals shown are also what is saved.
      text.Format(L"%.2f", rates[col - 1]);
      grid_->SetItemFormat(row, col, kGridCellFormat);
      grid_->SetItemText(row, col, text);
    }
  }
}

void CPowerPrm::OnDefaults() {
  if (!grid_) return;
  showRows(M_DefaultPowerParms());
  grid_->AutoSize();
}

// A file opened damaged is replaced only when the planner says so.
void CPowerPrm::OnOK() {
  // Declining leaves the dialog open and the file untouched.
  if (!plandb::confirmReplacing(read_, this)) return;
  if (grid_) {
    std::vector<PowerRate> records;
    for (int row = 1; row < grid_->GetRowCount(); ++row) {
      PowerRate r;
      r.code = grid_->GetItemText(row, 0);
      // wcstod gives 0 for an empty cell or one that does not start with a number.
      r.water = std::wcstod(grid_->GetItemText(row, 1).GetString(), nullptr);
      r.power = std::wcstod(grid_->GetItemText(row, 2).GetString(), nullptr);
      r.telephone = std::wcstod(grid_->GetItemText(row, 3).GetString(), nullptr);
      records.push_back(r);
    }
    CString why;
    if (!M_WritePowerParms(records, &why)) {
      M_ReportFailureBox(L"无法保存计算参数文件PowerParm.dat!", why, L"设置计算参数", MB_OK, this);
      // Returning before EndDialog keeps the dialog and its edits, so saving can be tried again.
      return;
    }
  }
  EndDialog(IDOK);
}

void M_RunPowerPrm() {
  CPowerPrm dialog;
  dialog.DoModal();
}

}  // namespace rgix
