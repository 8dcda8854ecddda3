#include "rgix/indexes/index_editor/dialogs/get_rgix_code.h"

#include "host/win/data_exchange.h"
#include "plandb/entities/land/land.h"

namespace rgix {

const DialogTemplate GetRgixCode::kTemplate{
    133,
    L"根据指标块生成文字",
    {
        {IDC_STATIC, ControlKind::Static, L"选择提取的内容:"},
        {kCaptions, ControlKind::ComboBox, L"", CBS_DROPDOWN},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

void GetRgixCode::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kCaptions, m_caption); }

BOOL GetRgixCode::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kCaptions, captions_);
  CStringArray names, values, units;
  CUIntArray totalKinds, valueTypes;
  {
    AcdbPxaLand parcel;
    parcel.M_GetValuTxts(3, names, values, units, totalKinds, valueTypes);
  }
  for (int i = 0; i < names.GetSize(); ++i) captions_.AddString(names[i]);
  if (names.GetSize() > 0) m_caption = names[0];
  return CDialog::OnInitDialog();
}

}  // namespace rgix
