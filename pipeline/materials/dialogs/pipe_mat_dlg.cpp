/*
 * Edits the catalogue of pipe materials and their diameters in two lists, the lower one showing
 * the rows of the material current in the upper. Opening loads the catalogue into table_, and the
 * add, change and delete handlers alter that copy and refill the lists from it. material_ and
 * diameter_ hold the current positions, -1 for none, and index both the lists and the vectors, so
 * the two must keep the same order. The catalogue is written only by OK.
 */
#include "pipeline/materials/dialogs/pipe_mat_dlg.h"

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "pipeline/materials/dialogs/material_row_dialogs.h"
#include "pipeline/materials/pipe_mat_table.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"

namespace pipeline {
namespace {

CString matDlgFormatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

ControlTemplate matDlgButton(int id, const wchar_t* text,
                             LayoutHint::Place place = LayoutHint::kSameRow) {
  return {id, ControlKind::Button, text, 0, {}, {place}};
}

// One list column; the widths are counted in characters so that they follow the list's font.
struct Column {
  const wchar_t* head;
  int chars;  // width in widths of "1"
  int format;
};
constexpr Column kMaterialColumns[] = {
    {L"管材名称", 30, LVCFMT_LEFT},       {L"海曾威廉系数", 10, LVCFMT_LEFT},
    {L"克尔勃洛克系数", 10, LVCFMT_LEFT}, {L"曼宁系数", 10, LVCFMT_LEFT},
    {L"标注字串", 10, LVCFMT_RIGHT},
};
constexpr Column kDiameterColumns[] = {
    {L"公称直径", 10, LVCFMT_LEFT},
    {L"外径", 10, LVCFMT_LEFT},
    {L"壁厚", 10, LVCFMT_RIGHT},
};

// The array's size is deduced, so a column added to a table needs no count. With a "1" 7 pixels
// wide, a column of 10 characters becomes 10 * 7 + 15 = 85 pixels.
template <std::size_t N>
void addColumns(CListCtrl& list, const Column (&columns)[N], int one) {
  for (std::size_t i = 0; i < N; ++i)
    list.InsertColumn(int(i), columns[i].head, columns[i].format, columns[i].chars * one + 15);
  list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
}

// The row that the notification newly selects, or -1.
int newlySelected(const Notification& n) {
  // A list also reports deselection, focus changes and changes to rows already selected. Only a
  // step from unselected to selected counts, so moving the selection is handled once, for the new
  // row.
  if (n.item < 0 || !(n.newState & LVIS_SELECTED) || (n.oldState & LVIS_SELECTED)) return -1;
  return n.item;
}

}  // namespace

const DialogTemplate CPipeMatDlg::kTemplate{
    234,
    L"管材规格",
    {
        {IDC_STATIC, ControlKind::GroupBox, L"管材名称"},
        {kMaterials, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kNewRow, 80, 8}},
        matDlgButton(kAddMaterial, L"添加", LayoutHint::kNewRow),
        matDlgButton(kChangeMaterial, L"修改"),
        matDlgButton(kDeleteMaterial, L"删除"),
        {IDC_STATIC, ControlKind::GroupBox, L"管径数据", 0, {}, {LayoutHint::kNewRow}},
        {kDiameters, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kNewRow, 50, 8}},
        matDlgButton(kAddDiameter, L"添加", LayoutHint::kNewRow),
        matDlgButton(kChangeDiameter, L"修改"),
        matDlgButton(kDeleteDiameter, L"删除"),
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

// Built once, on first use, and shared by later dialogs. A double click on a row runs the same
// handler as the change button below its list.
const MessageMap& CPipeMatDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::ItemChanged, kMaterials, &CPipeMatDlg::OnMaterialChanged),
      onEvent(Event::ItemChanged, kDiameters, &CPipeMatDlg::OnDiameterChanged),
      onEvent(Event::DblClick, kMaterials, &CPipeMatDlg::OnChangeMaterial),
      onEvent(Event::DblClick, kDiameters, &CPipeMatDlg::OnChangeDiameter),
      onClicked(kAddMaterial, &CPipeMatDlg::OnAddMaterial),
      onClicked(kChangeMaterial, &CPipeMatDlg::OnChangeMaterial),
      onClicked(kDeleteMaterial, &CPipeMatDlg::OnDeleteMaterial),
      onClicked(kAddDiameter, &CPipeMatDlg::OnAddDiameter),
      onClicked(kChangeDiameter, &CPipeMatDlg::OnChangeDiameter),
      onClicked(kDeleteDiameter, &CPipeMatDlg::OnDeleteDiameter),
  };
  return map;
}

BOOL CPipeMatDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // Binds the list members to their controls first, because makeColumns and fillMaterials work
  // through those members.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kMaterials, materials_);
  DDX_Control(&bind, kDiameters, diameters_);
  makeColumns();
  // The outcome of the read is kept, since OnOK passes it to confirmReplacing before the catalogue
  // is written.
  read_ = LoadPipeMatTable(table_);
  // A damaged catalogue opens empty; its bytes are kept beside it before anything replaces it.
  if (read_.damaged()) AfxMessageBox(read_.why, MB_OK | MB_ICONWARNING);
  fillMaterials();
  return CDialog::OnInitDialog();
}

void CPipeMatDlg::makeColumns() {
  // The measure is taken from the material list and used for both lists.
  const int one = materials_.GetStringWidth(L"1");
  addColumns(materials_, kMaterialColumns, one);
  addColumns(diameters_, kDiameterColumns, one);
}

// Rebuilds the list from the table in vector order, appending each row, so a row's number is its
// index in table_.materials. Sorting the list would break that.
void CPipeMatDlg::fillMaterials() {
  materials_.DeleteAllItems();
  for (const PipeMatEntry& m : table_.materials) {
    const int row = materials_.InsertItem(materials_.GetItemCount(), m.name);
    // Three decimals are for display only; the table keeps the full value, and the change form
    // starts from the table, not from this text.
    materials_.SetItemText(row, 1, matDlgFormatted(L"%.3f", m.hazen));
    materials_.SetItemText(row, 2, matDlgFormatted(L"%.3f", m.colebrook));
    materials_.SetItemText(row, 3, matDlgFormatted(L"%.3f", m.manning));
    materials_.SetItemText(row, 4, m.label);
  }
}

// With no current material the list is just emptied, which is what OnDeleteMaterial relies on.
void CPipeMatDlg::fillDiameters() {
  diameters_.DeleteAllItems();
  if (material_ < 0 || material_ >= int(table_.materials.size())) return;
  for (const PipeDiaRow& r : table_.materials[material_].rows) {
    // The nominal diameter is shown without decimals, so 100.4 reads as 100 while the stored row
    // keeps 100.4.
    const int row =
        diameters_.InsertItem(diameters_.GetItemCount(), matDlgFormatted(L"%.0f", r.nominal));
    diameters_.SetItemText(row, 1, matDlgFormatted(L"%.3f", r.outer));
    diameters_.SetItemText(row, 2, matDlgFormatted(L"%.3f", r.wall));
  }
}

// Ignored notifications leave the current material as it was, so losing the highlight does not
// clear it.
void CPipeMatDlg::OnMaterialChanged(Notification& n) {
  const int row = newlySelected(n);
  if (row < 0) return;
  material_ = row;
  // The old position belonged to the previous material's rows and could point at an unrelated row
  // of the new one.
  diameter_ = -1;
  fillDiameters();
}

void CPipeMatDlg::OnDiameterChanged(Notification& n) {
  const int row = newlySelected(n);
  if (row >= 0) diameter_ = row;
}

bool CPipeMatDlg::askDelete() {
  return ::MessageBox(this, L"真的删除吗?", L"警告", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CPipeMatDlg::OnAddMaterial() {
  CAddPipeMatDlg add(this);
  add.m_title = L"添加管材数据";
  if (add.DoModal() != IDOK) return;
  PipeMatEntry m;
  m.name = add.m_name;
  m.label = add.m_label;
  m.hazen = add.m_hazen;
  m.colebrook = add.m_colebrook;
  m.manning = add.m_manning;
  // Added at the end, so the positions in material_ and diameter_ stay valid and the diameter list
  // needs no refill.
  table_.materials.push_back(std::move(m));
  fillMaterials();
}

void CPipeMatDlg::OnChangeMaterial() {
  if (material_ < 0 || material_ >= int(table_.materials.size())) return;
  // The reference stays valid while the form is open, because the form is modal and does not touch
  // the table.
  PipeMatEntry& m = table_.materials[material_];
  CAddPipeMatDlg change(this);
  change.m_title = L"修改管材数据";
  change.m_name = m.name;
  change.m_label = m.label;
  change.m_hazen = m.hazen;
  change.m_colebrook = m.colebrook;
  change.m_manning = m.manning;
  if (change.DoModal() != IDOK) return;
  // The fields are assigned one by one, so the material's diameter rows stay with it. After a
  // cancel none is touched.
  m.name = change.m_name;
  m.label = change.m_label;
  m.hazen = change.m_hazen;
  m.colebrook = change.m_colebrook;
  m.manning = change.m_manning;
  fillMaterials();
}

// After a delete no material is current and the diameter list is empty.
void CPipeMatDlg::OnDeleteMaterial() {
  if (!askDelete() || material_ < 0 || material_ >= int(table_.materials.size())) return;
  // Materials after the erased one move up by one, so keeping the old position would make the next
  // material current unnoticed.
  table_.materials.erase(table_.materials.begin() + material_);
  material_ = -1;
  diameter_ = -1;
  fillMaterials();
  fillDiameters();
}

void CPipeMatDlg::OnAddDiameter() {
  CAddDiaDlg add(this);
  add.m_title = L"添加管径数据";
  if (add.DoModal() != IDOK || material_ < 0 || material_ >= int(table_.materials.size())) return;
  // The values follow the member order of PipeDiaRow: nominal, outer, wall. The row goes at the
  // end, so diameter_ keeps its meaning.
  table_.materials[material_].rows.push_back({add.m_nominal, add.m_outer, add.m_wall});
  fillDiameters();
}

void CPipeMatDlg::OnChangeDiameter() {
  if (material_ < 0 || material_ >= int(table_.materials.size())) return;
  std::vector<PipeDiaRow>& rows = table_.materials[material_].rows;
  // Both positions are checked, the diameter against the rows of the current material, before the
  // form opens.
  if (diameter_ < 0 || diameter_ >= int(rows.size())) return;
  CAddDiaDlg change(this);
  change.m_title = L"修改管径数据";
  change.m_nominal = rows[diameter_].nominal;
  change.m_outer = rows[diameter_].outer;
  change.m_wall = rows[diameter_].wall;
  if (change.DoModal() != IDOK) return;
  // Replaces the whole row at once, and only after OK.
  rows[diameter_] = {change.m_nominal, change.m_outer, change.m_wall};
  fillDiameters();
}

void CPipeMatDlg::OnDeleteDiameter() {
  if (!askDelete() || material_ < 0 || material_ >= int(table_.materials.size())) return;
  std::vector<PipeDiaRow>& rows = table_.materials[material_].rows;
  if (diameter_ < 0 || diameter_ >= int(rows.size())) return;
  rows.erase(rows.begin() + diameter_);
  // The following rows have moved up, so a new selection is needed before another change or
  // delete.
  diameter_ = -1;
  fillDiameters();
}

// Asks first whether the catalogue may be replaced, then saves. If the user declines or the save
// fails, the dialog stays open with the edits still in table_, so OK can be tried again.
void CPipeMatDlg::OnOK() {
  if (!plandb::confirmReplacing(read_, this)) return;
  CString why;
  if (!SavePipeMatTable(table_, why)) {
    M_ReportFailureBox(L"保存管材文件失败!", M_FileReason(pipeMatPath(), why), L"",
                       MB_OK | MB_ICONWARNING, this);
    return;
  }
  // Reached only after a successful save, so IDOK tells the caller that the catalogue was written.
  EndDialog(IDOK);
}

}  // namespace pipeline
