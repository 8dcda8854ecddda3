/*
 * Edits one string that lives in m_value and moves to and from the edit box through
 * DoDataExchange. The pick button suspends the dialog, lets the user select texts in the drawing
 * and replaces the string with their joined contents.
 */
#include "rgix/common/dialogs/get_land_parm_dlg.h"

#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/parcel_selection.h"

namespace rgix {
namespace {

// The string of a single-line or multi-line text, without formatting codes.
CString textOf(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return CString();
  if (auto* text = AcDbText::cast(entity.get())) return M_GetEntTextStr(text);
  if (auto* mtext = AcDbMText::cast(entity.get())) return M_GetEntMTextStr(mtext);
  return CString();
}

}  // namespace

const DialogTemplate CGetLandParmDlg::kTemplate{
    1159,
    L"地块属性修改",
    {
        {kLabel, ControlKind::Static, L"输入字符串："},
        {kValue, ControlKind::Edit, L"", ES_MULTILINE, {}, {LayoutHint::kNewRow, 40, 3}},
        {kPick, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CGetLandParmDlg::OnInitDialog() {
  SetDlgItemText(kLabel, m_fieldName + L":");
  // The base class runs the first data exchange, which puts m_value into the box.
  return CAcUiDialog::OnInitDialog();
}

void CGetLandParmDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kValue, m_value); }

const MessageMap& CGetLandParmDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kPick, &CGetLandParmDlg::OnPick),
  };
  return map;
}

void CGetLandParmDlg::OnPick() {
  // Saves what was typed first, because UpdateData(FALSE) below refills the box from m_value even
  // when nothing was picked.
  UpdateData(TRUE);
  BeginEditorCommand();
  AcDbObjectIdArray ids;
  if (M_SelectTexts(ids)) {
    m_value.Empty();
    // Texts join in selection order with no separator: "A" then "12" gives "A12".
    for (int i = 0; i < ids.length(); ++i) m_value += textOf(ids[i]);
  }
  UpdateData(FALSE);
  CompleteEditorCommand();
}

}  // namespace rgix
