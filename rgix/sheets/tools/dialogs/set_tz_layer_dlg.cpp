// CSetTzLayerDlg: the drawing's layers with check boxes.
#include "rgix/sheets/tools/dialogs/set_tz_layer_dlg.h"

#include <algorithm>
#include <vector>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/tools/dialogs/tick_rows.h"

namespace rgix {
namespace {

constexpr COLORREF kListBackground = RGB(255, 240, 255);

// The texts of one list row. The linetype stays empty when its record cannot be opened.
struct LayerRow {
  CString name, color, linetype;
};

// Returns plain texts, so no layer record is open once the list is being filled. Without a
// database or layer table the list is empty. Rows are sorted ignoring case: "b", "A", "C" become
// "A", "b", "C".
std::vector<LayerRow> layerRows() {
  std::vector<LayerRow> rows;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return rows;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return rows;
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    if (!layer) continue;
    LayerRow row{M_GetTableName(layer.get()), CString(), CString()};
    // The colour is shown as its index, so a red layer reads "1".
    row.color.Format(L"%d", layer->color().colorIndex());
    Opened<AcDbLinetypeTableRecord> linetype(layer->linetypeObjectId(), AcDb::kForRead);
    if (linetype) row.linetype = M_GetTableName(linetype.get());
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const LayerRow& a, const LayerRow& b) {
    return a.name.CompareNoCase(b.name) < 0;
  });
  return rows;
}

// The way back from a row to a layer, since the rows carry names and no ids. OnOK skips a null
// result.
AcDbObjectId layerNamed(const CString& name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  if (!db) return id;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (table) table->getAt(name, id);
  return id;
}

}  // namespace

// The list's columns are not part of the template; OnInitDialog adds them.
const DialogTemplate CSetTzLayerDlg::kTemplate{
    160,
    L"设置需要隐藏的图层",
    {
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kAuto, 40, 10}},
        {kOnlyShowSelected,
         ControlKind::CheckBox,
         L"仅显示所选图层，其它图层全部隐藏",
         0,
         {},
         {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

// The four tick commands have no button in the template; they come from the menu that ShowTickMenu
// opens with this dialog as its owner. The map is static, so it is built once for all dialogs of
// the class.
const MessageMap& CSetTzLayerDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::RightClick, kList, &CSetTzLayerDlg::OnContextMenu),
      onCommand(kTickAll, &CSetTzLayerDlg::OnTickAll),
      onCommand(kUntickAll, &CSetTzLayerDlg::OnUntickAll),
      onCommand(kTickSelected, &CSetTzLayerDlg::OnTickSelected),
      onCommand(kUntickSelected, &CSetTzLayerDlg::OnUntickSelected),
  };
  return map;
}

// Runs in both directions: the flag goes to the check box when the dialog opens and comes back
// through UpdateData(TRUE) in OnOK. The ticked layers are not exchanged here; OnInitDialog and
// OnOK carry them.
void CSetTzLayerDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kList, list_);
  DDX_Check(pDX, kOnlyShowSelected, m_onlyShowSelected);
}

BOOL CSetTzLayerDlg::OnInitDialog() {
  // The list is attached by hand because the usual exchange runs inside CDialog::OnInitDialog,
  // which is called last here. Without this, list_ would have no window while it is being filled.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, list_);
  // The check-box style has to be on before the rows are ticked further down.
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                         LVS_EX_CHECKBOXES);
  list_.DeleteAllItems();
  // Deletes the first column until there is none left and the call fails.
  while (list_.DeleteColumn(0)) {}
  // Column widths follow the font: if "1" is 6 pixels wide, the columns get 16 * 6 + 15 = 111, 63
  // and 75 pixels.
  const int unit = list_.GetStringWidth(L"1");
  list_.InsertColumn(0, L"图层名", LVCFMT_LEFT, 16 * unit + 15);
  list_.InsertColumn(1, L"颜色号", LVCFMT_LEFT, 8 * unit + 15);
  list_.InsertColumn(2, L"线  型", LVCFMT_LEFT, 10 * unit + 15);
  list_.SetBkColor(kListBackground);
  list_.SetTextBkColor(kListBackground);
  for (const LayerRow& row : layerRows()) {
    const int at = list_.InsertItem(list_.GetItemCount(), row.name);
    list_.SetItemText(at, 1, row.color);
    list_.SetItemText(at, 2, row.linetype);
    list_.SetItemData(at, at);
  }
  // The caller's layers are matched to rows by name, ignoring case. An id that cannot be opened
  // ticks nothing, so it is also missing from the result after OK.
  for (AcDbObjectId id : m_layerIds) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    if (!layer) continue;
    const CString name = M_GetTableName(layer.get());
    for (int row = 0; row < list_.GetItemCount(); ++row)
      if (list_.GetItemText(row, 0).CompareNoCase(name) == 0) list_.SetCheck(row, TRUE);
  }
  return CDialog::OnInitDialog();
}

void CSetTzLayerDlg::OnContextMenu() { ShowTickMenu(list_, this); }
void CSetTzLayerDlg::OnTickAll() { TickAllRows(list_, TRUE); }
void CSetTzLayerDlg::OnUntickAll() { TickAllRows(list_, FALSE); }
void CSetTzLayerDlg::OnTickSelected() { OnTickSelectedRows(list_); }
void CSetTzLayerDlg::OnUntickSelected() { OnUntickSelectedRows(list_); }

// Rebuilds m_layerIds from the ticks, in row order and not in the order the caller gave. If the
// exchange fails, the dialog stays open and the ids are untouched. The base call comes last
// because it closes the dialog.
void CSetTzLayerDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_layerIds.setLogicalLength(0);
  for (int row = 0; row < list_.GetItemCount(); ++row) {
    if (!list_.GetCheck(row)) continue;
    // A ticked name that yields no layer is left out without a message.
    const AcDbObjectId id = layerNamed(list_.GetItemText(row, 0));
    if (!id.isNull()) m_layerIds.append(id);
  }
  CDialog::OnOK();
}

}  // namespace rgix
