// CSetTzLayerDlg: the drawing's layers with check boxes.
#include "rgix/sheets/sheet_tools/dialogs/set_tz_layer_dlg.h"

#include <vector>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/helpers/layers.h"
#include "rgix/sheets/sheet_tools/dialogs/row_sort.h"

namespace rgix {
namespace {

constexpr COLORREF kListBackground = RGB(255, 240, 255);

struct LayerRow {
  CString name, color, linetype;
};

// Collects the texts for the list: name, colour index as a decimal number and linetype name.
// Without a working database or a readable layer table the result is empty. A layer that can't be
// opened is left out, while an unreadable linetype only leaves its cell blank.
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
    row.color.Format(L"%d", layer->color().colorIndex());
    Opened<AcDbLinetypeTableRecord> linetype(layer->linetypeObjectId(), AcDb::kForRead);
    if (linetype) row.linetype = M_GetTableName(linetype.get());
    rows.push_back(row);
  }
  return rows;
}

// The id stays null when there is no database or the table can't be opened; OnOK drops null ids.
AcDbObjectId layerNamed(const CString& name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  if (!db) return id;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (table) table->getAt(name, id);
  return id;
}

}  // namespace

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

// One exchange serves both directions: the flag goes to the check box, or comes back from it when
// OnOK calls UpdateData(TRUE).
void CSetTzLayerDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kList, list_);
  DDX_Check(pDX, kOnlyShowSelected, m_onlyShowSelected);
}

BOOL CSetTzLayerDlg::OnInitDialog() {
  // Binds the list, so it has to precede the colours and the rows.
  SetUpList({{L"图层名", 16}, {L"颜色号", 8}, {L"线  型", 10}});
  list_.SetBkColor(kListBackground);
  list_.SetTextBkColor(kListBackground);
  for (const LayerRow& row : layerRows()) {
    const int at = list_.InsertItem(list_.GetItemCount(), row.name);
    list_.SetItemText(at, 1, row.color);
    list_.SetItemText(at, 2, row.linetype);
    list_.SetItemData(at, at);
  }
  SortRowsByColumn(list_, 0, true);
  // Ticked after the sort, by name.
  for (AcDbObjectId id : m_layerIds) {
    // A layer that can't be opened gets no tick here, and so it is also missing from m_layerIds
    // after OK.
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    if (!layer) continue;
    const CString name = M_GetTableName(layer.get());
    // Names are compared without case, as layer names don't differ by case alone.
    for (int row = 0; row < list_.GetItemCount(); ++row)
      if (list_.GetItemText(row, 0).CompareNoCase(name) == 0) list_.SetCheck(row, TRUE);
  }
  return CDialog::OnInitDialog();
}

void CSetTzLayerDlg::OnOK() {
  // A failed exchange keeps the dialog open and leaves m_layerIds as the caller set it.
  if (!UpdateData(TRUE)) return;
  // The ids handed in have served their purpose as initial ticks; the array is rebuilt from the
  // rows as they are ticked now.
  m_layerIds.setLogicalLength(0);
  for (int row = 0; row < list_.GetItemCount(); ++row) {
    if (!list_.GetCheck(row)) continue;
    // A row holds only texts, so the layer is looked up again by the name in column 0.
    const AcDbObjectId id = layerNamed(list_.GetItemText(row, 0));
    if (!id.isNull()) m_layerIds.append(id);
  }
  CDialog::OnOK();
}

}  // namespace rgix
