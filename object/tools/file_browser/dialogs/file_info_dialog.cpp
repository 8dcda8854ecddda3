/*
 * Edits one text of the current drawing: it is read from the record under kFileInfoKey when the
 * dialog opens and written back under the same key on OK.
 */
#include "object/tools/file_browser/dialogs/file_info_dialog.h"

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/drawing_settings.h"

namespace object::file_browser {

const DialogTemplate CfileInfo::kTemplate{
    124,
    L"文件信息",
    {
        {kText, ControlKind::Edit, L"", ES_MULTILINE, {}, {LayoutHint::kAuto, 40, 6}},
        {IDOK, ControlKind::Button, L"设置", 0, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

CfileInfo::CfileInfo(CWnd* parent) : CDialog(kTemplate, parent) {}

void CfileInfo::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kText, m_text); }

BOOL CfileInfo::OnInitDialog() {
  // m_text is emptied and filled before the base call, whose data exchange carries it into the
  // edit control.
  m_text.Empty();
  M_GetXrecord(kFileInfoKey, m_text);
  return CDialog::OnInitDialog();
}

// A store that fails (no drawing) closes the dialog without a word.
void CfileInfo::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (M_SetXrecord(kFileInfoKey, m_text)) AfxMessageBox(L"设置成功!");
  EndDialog(IDOK);
}

}  // namespace object::file_browser
