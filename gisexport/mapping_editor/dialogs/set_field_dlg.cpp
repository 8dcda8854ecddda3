// CSetFieldDlg: the field mapping editor and its catalog defaults.
#include "gisexport/mapping_editor/dialogs/set_field_dlg.h"

#include "gisexport/mapping_editor/property_catalog.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/registration.h"

namespace gisexport {
namespace {

constexpr const wchar_t* kTextType = L"文本";

}  // namespace

const DialogTemplate CSetFieldDlg::kTemplate{
    204,
    L"",
    {
        {IDC_STATIC, ControlKind::Static, L"CAD输出属性："},
        {kProperty, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"GIS字段名称：", 0, {}, {LayoutHint::kNewRow}},
        {kGisName, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"GIS字段别名：", 0, {}, {LayoutHint::kNewRow}},
        {kAlias, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"GIS字段类型：", 0, {}, {LayoutHint::kNewRow}},
        {kType,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"整型", L"长整型", L"单精度型", L"双精度型", L"文本", L"日期时间", L"OID对象", L"几何",
          L"字节"},
         {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"GIS字段大小：", 0, {}, {LayoutHint::kNewRow}},
        {kSize, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"排列顺序：", 0, {}, {LayoutHint::kNewRow}},
        {kSortNumber, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 20}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

CSetFieldDlg::CSetFieldDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

const MessageMap& CSetFieldDlg::GetMessageMap() const {
  // CloseUp comes when a list closes, whether or not the choice changed. Closing the type list on
  // "文本" again therefore puts a size of 30 back to 50.
  static const MessageMap map = {
      onEvent(Event::CloseUp, kType, &CSetFieldDlg::OnTypeCloseUp),
      onEvent(Event::CloseUp, kProperty, &CSetFieldDlg::OnPropertyCloseUp),
  };
  return map;
}

void CSetFieldDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The controls are bound here during the base class's OnInitDialog, which is why the rest of
  // OnInitDialog can already use the boxes.
  DDX_Control(pDX, kType, m_typeBox);
  DDX_Control(pDX, kSize, m_sizeBox);
  DDX_Control(pDX, kProperty, m_propertyBox);
  DDX_Control(pDX, kGisName, m_gisNameBox);
  DDX_Control(pDX, kAlias, m_aliasBox);
  DDX_CBString(pDX, kProperty, m_cadName);
  DDX_Text(pDX, kGisName, m_gisName);
  DDX_Text(pDX, kAlias, m_alias);
  DDX_CBStringExact(pDX, kType, m_type);
  DDX_Text(pDX, kSize, m_size);
  DDX_Text(pDX, kSortNumber, m_sortNumber);
}

// The order matters. SetSizeByType enables or disables the size box but also overwrites its text,
// so the closing UpdateData(FALSE) has to follow to bring back m_size: a stored text size of 30
// shows as 50 for a moment and then as 30 again. When a field is added the type is still empty, so
// the size box starts disabled.
BOOL CSetFieldDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  SetSizeByType(m_type);
  for (const CadPropertyEntry& entry : CadPropertyCatalog()) m_propertyBox.AddString(entry.name);
  UpdateData(FALSE);
  SetWindowText(m_title);
  return TRUE;
}

void CSetFieldDlg::SetSizeByType(const CString& type) {
  const bool text = type.CompareNoCase(kTextType) == 0;
  m_sizeBox.SetWindowText(text ? L"50" : L"0");
  m_sizeBox.EnableWindow(text);
}

void CSetFieldDlg::OnTypeCloseUp() {
  const int chosen = m_typeBox.GetCurSel();
  if (chosen < 0) return;
  CString type;
  m_typeBox.GetLBText(chosen, type);
  SetSizeByType(type);
}

void CSetFieldDlg::OnPropertyCloseUp() {
  const std::vector<CadPropertyEntry>& catalog = CadPropertyCatalog();
  // The position in the list serves as the index into the catalog. That holds because OnInitDialog
  // adds the entries in catalog order and the box has no sort style; the bounds check covers a
  // typed name, which has no selection.
  const int chosen = m_propertyBox.GetCurSel();
  if (chosen < 0 || chosen >= int(catalog.size())) return;
  const CadPropertyEntry& entry = catalog[std::size_t(chosen)];
  // A type the box does not offer leaves the present selection as it is.
  const int type = m_typeBox.FindStringExact(-1, entry.type);
  if (type >= 0) m_typeBox.SetCurSel(type);
  m_gisNameBox.SetWindowText(entry.gisName);
  CString size;
  size.Format(L"%d", entry.size);
  m_sizeBox.SetWindowText(size);
  m_aliasBox.SetWindowText(entry.alias);
  // Selecting a type from code raises no CloseUp, so the size box is switched here. SetSizeByType
  // would not do, as it would replace the catalog's size.
  m_sizeBox.EnableWindow(CString(entry.type).CompareNoCase(kTextType) == 0);
}

void CSetFieldDlg::OnOK() {
  // Fails when a number box holds text that does not convert; the dialog then stays open.
  if (!UpdateData(TRUE)) return;
  // While adding, m_excluded is -1 and matches no index, so each name is compared. A clash returns
  // before EndDialog and keeps what was typed.
  for (int i = 0; i < m_takenNames.GetSize(); ++i) {
    if (i == m_excluded || m_gisName.CompareNoCase(m_takenNames[i]) != 0) continue;
    AfxMessageBox(L"错误！存在相同的GIS字段名称。", MB_OK);
    return;
  }
  EndDialog(IDOK);
}

}  // namespace gisexport
