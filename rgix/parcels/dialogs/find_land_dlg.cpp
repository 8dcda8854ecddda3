/*
 * Finds a parcel by the number typed, zooms to it and makes it the current selection. OnOK goes
 * through the ids in m_lands in order and stops at the first match, so a later parcel with the
 * same number is not reached.
 */
#include "rgix/parcels/dialogs/find_land_dlg.h"

#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"

namespace rgix {
namespace {

// Makes the parcel the pickfirst selection, its grips shown.
void selectFirst(AcDbObjectId id) {
  ads_name entity;
  if (acdbGetAdsName(entity, id) != Acad::eOk) return;
  SelectionSetGuard set;
  // A null set makes acedSSAdd create a new one holding just this entity; the guard owns its name.
  if (acedSSAdd(entity, nullptr, set.name()) != RTNORM) return;
  acedSSSetFirst(set.name(), nullptr);
}

}  // namespace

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
    AcGePoint3d at;
    double height = 0;
    {
      // The inner scope closes the parcel before the view and the selection are changed; only its
      // point and text height are carried out.
      Opened<AcdbPxaLand> land(id, AcDb::kForRead);
      CString number;
      if (!land || land->landIndex(number) != Acad::eOk || number.CompareNoCase(m_number) != 0)
        continue;
      land->rgixpt(at);
      land->textHeight(height);
    }
    M_RefreshDisplay();
    // The window follows the text height: at 3.5 it is 245 wide and 140 high, centred on the
    // parcel's point.
    M_ZoomWindow(AcGePoint3d(at.x - 35 * height, at.y - 20 * height, 0),
                 AcGePoint3d(at.x + 35 * height, at.y + 20 * height, 0));
    selectFirst(id);
    return;
  }
  MessageBox(L"没有找到相匹配地块!", L"", MB_OK);
}

}  // namespace rgix
