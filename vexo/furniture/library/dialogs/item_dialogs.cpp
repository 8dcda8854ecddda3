/*
 * Defines four small modal dialogs through in-code templates and moves their values between the
 * controls and public members. A caller may preset the members, runs DoModal and reads them back
 * after IDOK, with DoDataExchange carrying the values both ways. CBlockTag also lets some boxes
 * disable others and packs the five ticks into one number, and AddLayer fills its list before the
 * base class loads the fields.
 */
#include "vexo/furniture/library/dialogs/item_dialogs.h"

#include "host/win/data_exchange.h"
#include "host/win/framework_types.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registration.h"
#include "vexo/furniture/library/block_description.h"

namespace vexo {
namespace {

// The default button also answers the Enter key.
ControlTemplate okButton(const wchar_t* text) {
  return {IDOK, ControlKind::Button, text, BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}};
}
ControlTemplate cancelButton(const wchar_t* text) {
  return {IDCANCEL, ControlKind::Button, text, 0, {}, {LayoutHint::kSameRow}};
}
ControlTemplate label(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
ControlTemplate checkBox(int id, const wchar_t* text) {
  return {id, ControlKind::CheckBox, text, 0, {}, {LayoutHint::kNewRow}};
}

// The layer names of the standard layer table, or none when its colours do not match its rows.
std::vector<CString> standardLayerNames() {
  CStringArray rows;
  CDWordArray colours;
  M_ReadLayFile(rows, colours);
  std::vector<CString> names;
  // The table holds three strings per colour with the name second: 2 colours need 6 strings, and
  // the names are strings 1 and 4. The check also keeps the index below in range.
  if (colours.GetSize() * 3 != rows.GetSize()) return names;
  for (INT_PTR row = 0; row < colours.GetSize(); ++row) names.push_back(rows[row * 3 + 1]);
  return names;
}

}  // namespace

const DialogTemplate CBlockTag::kTemplate{
    115,
    L"图块标志设置",
    {checkBox(kExplodeBox, L"插入后炸开"), checkBox(kFreeScaleBox, L"用户自由缩放"),
     checkBox(kMillimetreBox, L"按毫米单位插入"), checkBox(kDrawingScaleBox, L"按图纸比例插入"),
     checkBox(kHiddenBox, L"添加隐藏标志"), okButton(L"确认"), cancelButton(L"取消")}};

// Each tick is 0 or 1 and each flag has its own bit, so adding them works like combining bits.
int CBlockTag::flag() const {
  return (m_explode ? kExplode : 0) + (m_freeScale ? kFreeScale : 0) +
         (m_millimetre ? kMillimetre : 0) + (m_drawingScale ? kDrawingScale : 0) +
         (m_hidden ? kHidden : 0);
}

BOOL CBlockTag::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  return CAcUiDialog::OnInitDialog();
}

void CBlockTag::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, kExplodeBox, m_explode);
  DDX_Check(pDX, kFreeScaleBox, m_freeScale);
  DDX_Check(pDX, kMillimetreBox, m_millimetre);
  DDX_Check(pDX, kDrawingScaleBox, m_drawingScale);
  DDX_Check(pDX, kHiddenBox, m_hidden);
}

const MessageMap& CBlockTag::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kDrawingScaleBox, &CBlockTag::OnDrawingScale),
      onClicked(kFreeScaleBox, &CBlockTag::OnFreeScale),
  };
  return map;
}

// Runs once the tick has changed, so the box reads its new state. The millimetre box is left
// alone, as both scale boxes may be ticked together.
void CBlockTag::OnDrawingScale() {
  GetDlgItem(kFreeScaleBox)->EnableWindow(!IsDlgButtonChecked(kDrawingScaleBox));
}

void CBlockTag::OnFreeScale() {
  const BOOL free = IsDlgButtonChecked(kFreeScaleBox);
  GetDlgItem(kDrawingScaleBox)->EnableWindow(!free);
  GetDlgItem(kMillimetreBox)->EnableWindow(!free);
}

const DialogTemplate AddLayer::kTemplate{
    116,
    L"添加图层",
    {label(L"选择图层:"),
     {kLayerBox, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {}, {LayoutHint::kSameRow}},
     okButton(L"确认"),
     cancelButton(L"关闭")}};

BOOL AddLayer::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  {
    // The box is attached by hand because the list is filled before the base class's OnInitDialog
    // runs, and DoDataExchange moves only the text.
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kLayerBox, m_layerBox);
  }
  for (const CString& name : standardLayerNames()) m_layerBox.AddString(name);
  // Called last, so the preset layer is written into a box that already has its list.
  return CAcUiDialog::OnInitDialog();
}

void AddLayer::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kLayerBox, m_layer); }

const DialogTemplate comment::kTemplate{
    109,
    L"图块注解设置",
    {label(L"输入图块的注解说明:"),
     {kCommentEdit, ControlKind::Edit, L"", ES_MULTILINE, {}, {LayoutHint::kNewRow, 40, 4}},
     okButton(L"确认(&O)"),
     cancelButton(L"取消(&C)")}};

BOOL comment::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  return CAcUiDialog::OnInitDialog();
}

void comment::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kCommentEdit, m_comment); }

const DialogTemplate RenName::kTemplate{
    112,
    L"图块改名",
    {label(L"输入新的名称："),
     {kNameEdit, ControlKind::Edit, L"", 0, {}, {LayoutHint::kNewRow}},
     okButton(L"确认(&O)"),
     cancelButton(L"取消(&C)")}};

void RenName::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kNameEdit, m_name); }

}  // namespace vexo
