/*
 * Runs a parcel search inside a modal dialog. The caller fills m_lands and the starting m_number
 * before DoModal; each press of the search button then reads the edit box and walks the list to
 * the first match. Since OnOK does not end the dialog, m_searched tells the caller afterwards
 * whether a search was made.
 */
#include "rgix/parcels/parcel_tools/dialogs/find_land_dlg.h"

#include "host/db/opened.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/entities/land/land.h"
#include "rgix/common/parcel_zoom.h"

namespace rgix {

const DialogTemplate CFindLandDlg::kTemplate{
    1175,
    L"地块查找",
    {
        {IDC_STATIC, ControlKind::Static, L"输入地块编号:"},
        {kNumber, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 12}},
        {IDOK, ControlKind::Button, L"查找", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

void CFindLandDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kNumber, m_number); }

// 查找 searches and leaves the dialog open.
void CFindLandDlg::OnOK() {
  UpdateData(TRUE);
  m_searched = 1;
  for (AcDbObjectId id : m_lands) {
    {
      // The inner braces close the parcel before the zoom and selection use its id. The comparison
      // ignores case, so "a-01" finds "A-01".
      Opened<AcdbPxaLand> land(id, AcDb::kForRead);
      CString number;
      if (!land || land->landIndex(number) != Acad::eOk || number.CompareNoCase(m_number) != 0)
        continue;
    }
    M_ZoomToLand(id);
    M_SelectFirst(id);
    return;
  }
  MessageBox(L"没有找到相匹配地块!", L"", MB_OK);
}

}  // namespace rgix
