/*
 * Lays out the land-cover chooser and carries the chosen kind in and out of it through m_kind. The
 * caller sets m_kind before DoModal and reads it after OK; in between, the data exchange copies it
 * to and from the combo box as text.
 */
#include "text/terrain/land_cover/dialogs/dx_hatch.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"
#include "text/terrain/land_cover/land_cover.h"

namespace text {

const DialogTemplate CDxHatch::kTemplate{
    120,
    L"植被填充",
    {
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {IDC_STATIC, ControlKind::Static, L"选择植被"},
        {kKinds, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

void CDxHatch::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kKinds, kinds_);
  DDX_CBString(pDX, kKinds, m_kind);
}

// The base call comes first because its data exchange attaches kinds_ to the control, which
// AddString needs. The list is still empty then, so a second UpdateData(FALSE) after the filling
// is what selects m_kind.
BOOL CDxHatch::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  for (const wchar_t* kind : kLandCoverKinds) {
    kinds_.AddString(kind);
    m_names.Add(kind);
  }
  if (m_kind.IsEmpty()) m_kind = kLandCoverKinds[0];
  UpdateData(FALSE);
  return TRUE;
}

}  // namespace text
