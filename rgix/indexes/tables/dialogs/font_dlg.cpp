/*
 * Fills a drop-down with the drawing's text styles when the dialog opens and, on OK, turns the
 * selected position back into a style id through the list kept from that moment.
 */
#include "rgix/indexes/tables/dialogs/font_dlg.h"

#include "host/win/data_exchange.h"

namespace rgix {

const DialogTemplate CGetFontDlg::kTemplate{
    1167,
    L"选择字体",
    {
        {kStyles, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CGetFontDlg::OnInitDialog() {
  BOOL shown = CDialog::OnInitDialog();
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kStyles, box_);
  box_.ResetContent();
  styles_ = textStyleList();
  // The box is not sorted, so entry i stays styles_[i].
  for (const TextStyleEntry& style : styles_) box_.AddString(style.name);
  return shown;
}

void CGetFontDlg::OnOK() {
  const int chosen = box_.GetCurSel();
  // GetCurSel gives -1 with nothing selected; m_styleId then keeps its value.
  if (chosen >= 0 && chosen < int(styles_.size())) m_styleId = styles_[chosen].id;
  CDialog::OnOK();
}

}  // namespace rgix
