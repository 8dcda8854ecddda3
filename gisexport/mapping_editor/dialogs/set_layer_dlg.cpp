// CSetLayerDlg: the layer mapping editor, its CAD layer list and its object types.
#include "gisexport/mapping_editor/dialogs/set_layer_dlg.h"

#include <memory>

#include "gisexport/mapping_editor/object_types.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registration.h"

namespace gisexport {
namespace {

// Each row of the standard layer table holds key, layer name and linetype.
constexpr int kLayerTableColumns = 3;

// Adds the layers of the working drawing to what the box already lists. Without a working database
// or a readable layer table the box stays as it was, and a name can still be typed.
void addDrawingLayers(CComboBox& box) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return;
  AcDbSymbolTableIterator* raw = nullptr;
  if (table->newIterator(raw) != Acad::eOk) return;
  // The iterator belongs to the caller, so it is held here and freed on every way out.
  std::unique_ptr<AcDbSymbolTableIterator> records(raw);
  for (; !records->done(); records->step()) {
    AcDbSymbolTableRecord* open = nullptr;
    if (records->getRecord(open, AcDb::kForRead) != Acad::eOk) continue;
    // getRecord hands back an open record; the holder limits it to one turn of the loop. A record
    // that does not open is skipped.
    Opened<AcDbSymbolTableRecord> record(open);
    const CString name = M_GetTableName(record.get());
    // The search ignores case, so a drawing layer "Road" is not added beside a listed "ROAD".
    if (box.FindStringExact(-1, name) < 0) box.AddString(name);
  }
}

}  // namespace

const DialogTemplate CSetLayerDlg::kTemplate{
    203,
    L"图层",
    {
        {IDC_STATIC, ControlKind::Static, L"参数名称："},
        {kName, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"CAD图层名称：", 0, {}, {LayoutHint::kNewRow}},
        {kCadLayer, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {},
         {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"CAD对象类型：", 0, {}, {LayoutHint::kNewRow}},
        {kObjectType, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"GIS图层名称：", 0, {}, {LayoutHint::kNewRow}},
        {kGisLayer, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"GIS图层类型：", 0, {}, {LayoutHint::kNewRow}},
        {kLayerKind, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 20}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

CSetLayerDlg::CSetLayerDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

const MessageMap& CSetLayerDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kObjectType, &CSetLayerDlg::OnObjectTypeCloseUp),
  };
  return map;
}

// m_objectKey takes no part in the exchange, having no control; it changes only through
// SetObjectType or when the editor is loaded.
void CSetLayerDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kLayerKind, m_layerKindBox);
  DDX_Control(pDX, kObjectType, m_objectTypeBox);
  DDX_Control(pDX, kCadLayer, m_cadLayerBox);
  DDX_Text(pDX, kName, m_name);
  DDX_CBString(pDX, kCadLayer, m_cadLayer);
  DDX_CBStringExact(pDX, kObjectType, m_objectType);
  DDX_Text(pDX, kGisLayer, m_gisLayer);
  DDX_CBStringExact(pDX, kLayerKind, m_layerKind);
}

// The lists are filled before the closing UpdateData(FALSE), because a drop-down list can only
// select an entry it already holds. SetObjectType has to run before it as well, since the layer
// kinds offered depend on the object type; otherwise the stored kind would find no entry to
// select.
BOOL CSetLayerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  for (const CadObjectType& type : CadObjectTypes()) m_objectTypeBox.AddString(type.caption);
  FillCadLayerList();
  SetObjectType(m_objectType);
  SetWindowText(m_title);
  UpdateData(FALSE);
  return TRUE;
}

void CSetLayerDlg::FillCadLayerList() {
  CStringArray rows;
  CDWordArray colours;
  M_ReadLayFile(rows, colours);
  // Starts at the second column and steps a whole row, so entries 1, 4, 7 and so on are the layer
  // names.
  for (int i = 1; i < rows.GetSize(); i += kLayerTableColumns) m_cadLayerBox.AddString(rows[i]);
  addDrawingLayers(m_cadLayerBox);
}

// An unknown caption leaves the kinds list empty and m_objectKey as it was. After a change of type
// a kind has to be picked again, because OnOK refuses an empty one.
void CSetLayerDlg::SetObjectType(const CString& caption) {
  m_layerKindBox.ResetContent();
  const CadObjectType* type = FindCadObjectType(caption);
  if (!type) return;
  m_objectKey = type->key;
  for (const CString& kind : OfferedLayerKinds(*type)) m_layerKindBox.AddString(kind);
}

void CSetLayerDlg::OnObjectTypeCloseUp() {
  // The list can close with nothing selected; the key and the kinds then stay as they are.
  const int chosen = m_objectTypeBox.GetCurSel();
  if (chosen < 0) return;
  CString caption;
  m_objectTypeBox.GetLBText(chosen, caption);
  if (!caption.IsEmpty()) SetObjectType(caption);
}

void CSetLayerDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Pointers to the members, so the loop sees the values UpdateData has just stored. The first
  // empty one ends the check with the dialog still open, so the message appears once however many
  // are missing.
  const CString* required[] = {&m_cadLayer, &m_objectType, &m_objectKey,
                               &m_gisLayer, &m_name,       &m_layerKind};
  for (const CString* value : required) {
    if (!value->IsEmpty()) continue;
    AfxMessageBox(L"参数不能为空!", MB_OK);
    return;
  }
  EndDialog(IDOK);
}

}  // namespace gisexport
