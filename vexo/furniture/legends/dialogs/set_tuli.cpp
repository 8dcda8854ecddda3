/*
 * Edits a single legend row for the legend dialog, both for adding and for modifying. The caller
 * sets the mode and the value members before DoModal, the data exchange carries them to the
 * controls and back, and after OK row() turns them into a table row. Nothing here touches the
 * table itself.
 */
#include "vexo/furniture/legends/dialogs/set_tuli.h"

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/registration.h"

namespace vexo {
namespace {

std::vector<ControlTemplate> rowControls() {
  std::vector<ControlTemplate> all = {
      {IDC_STATIC, ControlKind::Static, L"图例名称：", 0, {}, {LayoutHint::kNewRow}},
      {CSetTuli::kNameEdit, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
      {IDC_STATIC, ControlKind::Static, L"填充的图层名称：", 0, {}, {LayoutHint::kNewRow}},
      {CSetTuli::kLayerEdit, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
      {IDC_STATIC, ControlKind::Static, L"是否插入图块：", 0, {}, {LayoutHint::kNewRow}},
      {CSetTuli::kBlockBox,
       ControlKind::ComboBox,
       L"",
       CBS_DROPDOWN | CBS_SORT,
       {L"是", L"否"},
       {LayoutHint::kSameRow}},
      {CSetTuli::kHelp, ControlKind::Button, L"帮助", 0, {}, {LayoutHint::kSameRow}},
      {IDC_STATIC, ControlKind::GroupBox, L"显示", 0, {}, {LayoutHint::kNewRow}},
  };
  // Check box k takes the name of category k, and every third one starts a new line, so boxes 0
  // and 3 are leftmost.
  for (int k = 0; k < kCategoryCount; ++k)
    all.push_back({CSetTuli::kCategoryBoxes[k],
                   ControlKind::CheckBox,
                   kCategoryNames[k],
                   0,
                   {},
                   {k % 3 == 0 ? LayoutHint::kNewRow : LayoutHint::kSameRow}});
  all.push_back({IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}});
  all.push_back({IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}});
  return all;
}

}  // namespace

const DialogTemplate CSetTuli::kTemplate{122, L"添加图例", rowControls()};

// Only the exact text "是" gives "1"; other text, which the drop-down box lets the user type, gives
// "0". Read it after OK, when the members hold the controls' values.
TuliRow CSetTuli::row() const {
  bool ticked[kCategoryCount];
  for (int k = 0; k < kCategoryCount; ++k) ticked[k] = m_categories[k] != 0;
  return {m_name, m_layer, m_block == L"是" ? L"1" : L"0", CategoryMask(ticked)};
}

BOOL CSetTuli::OnInitDialog() {
  CDialog::OnInitDialog();
  // Both modes share one template, so the caption is set here.
  SetWindowText(m_mode == kModify ? L"修改图例" : L"添加图例");
  SetIcon(M_GetPxaIcon(), FALSE);
  return TRUE;
}

void CSetTuli::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kBlockBox, m_block);
  for (int k = 0; k < kCategoryCount; ++k) DDX_Check(pDX, kCategoryBoxes[k], m_categories[k]);
  DDX_Text(pDX, kLayerEdit, m_layer);
  DDX_Text(pDX, kNameEdit, m_name);
}

const MessageMap& CSetTuli::GetMessageMap() const {
  static const MessageMap map = {onClicked(kHelp, &CSetTuli::OnHelp)};
  return map;
}

// The naming rule shown here is the one InsertTuliBlock relies on: it looks a block up by the
// row's name.
void CSetTuli::OnHelp() {
  MessageBox(
      L"    如果在“是否插入图块”选项中选“是”，则\n应在本软件安装目录下“dat\\用户图例.dwg”文件\n"
      L"中添加相应图块，图块名称与图例名称相同。",
      L"帮助信息", MB_OK);
}

}  // namespace vexo
