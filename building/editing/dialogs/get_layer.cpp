/*
 * Runs the dialog that asks for a layer and a side. Opening it fills the combo from the working
 * database and ticks the button for m_position, which the caller may set beforehand; the two
 * button clicks keep m_position up to date, and OK copies the combo's text into m_layerName. After
 * a cancel m_layerName is untouched but m_position may have changed, so callers use the two only
 * after IDOK.
 */
#include "building/editing/dialogs/get_layer.h"

#include <memory>

#include "host/db/database.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/opened.h"
#include "host/win/controls_list.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/working_database.h"

namespace building {

const DialogTemplate CGetLayer::kTemplate{
    119,
    L"选择图层",
    {
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {IDC_STATIC, ControlKind::Static, L"选择图层名称：", 0, {}, {LayoutHint::kNewRow}},
        {kLayer, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {},
         {LayoutHint::kNewRow, 20}},
        {kFront, ControlKind::RadioButton, L"前置", WS_GROUP, {}, {LayoutHint::kNewRow}},
        {kBack, ControlKind::RadioButton, L"后置", 0, {}, {LayoutHint::kSameRow}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CGetLayer::CGetLayer(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CGetLayer::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  auto* names = static_cast<CComboBox*>(GetDlgItem(kLayer));
  AcDbLayerTable* table = nullptr;
  if (AcDbDatabase* db = plandb::workingDatabase();
      db && db->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
    // The guard takes over the table getLayerTable opened and closes it on leaving.
    Opened<AcDbLayerTable> layers(table);
    AcDbLayerTable::Iterator* walk = nullptr;
    // The iterator passes the erased layers by.
    if (layers->newIterator(walk) == Acad::eOk) {
      std::unique_ptr<AcDbLayerTable::Iterator> it(walk);
      for (; !it->done(); it->step()) {
        AcDbObjectId id;
        if (it->getRecordId(id) == Acad::eOk) names->AddString(acdbSymbolName(id).c_str());
      }
    }
  }
  CheckRadioButton(kFront, kBack, m_position == 0 ? kFront : kBack);
  return TRUE;
}

const MessageMap& CGetLayer::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kFront, &CGetLayer::OnFront),
      onClicked(kBack, &CGetLayer::OnBack),
  };
  return map;
}

void CGetLayer::OnOK() {
  // Read before EndDialog, while the combo is still there. The name is not checked against the
  // drawing, so a typed one may match no layer.
  GetDlgItemText(kLayer, m_layerName);
  EndDialog(IDOK);
}

}  // namespace building
