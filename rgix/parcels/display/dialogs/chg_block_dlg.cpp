/*
 * Lets the user pick a text style of the working drawing by name. m_recordId carries the style in
 * and out: its name is shown at the start, and OK replaces it with the id of the style whose name
 * matches.
 */
#include "rgix/parcels/display/dialogs/chg_block_dlg.h"

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symboltable.h"
#include "host/win/data_exchange.h"

namespace rgix {

const DialogTemplate CChgBlockDlg::kTemplate{
    1163,
    L"修改地块字体样式",
    {
        {IDC_STATIC, ControlKind::Static, L"选择样式："},
        {kStyles, ControlKind::ComboBox, L"", CBS_DROPDOWN},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

void CChgBlockDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kStyles, m_text); }

BOOL CChgBlockDlg::OnInitDialog() {
  SetWindowText(L"修改字体样式");
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kStyles, styles_);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Without a working database the id is null, the table does not open and the list stays empty.
  Opened<AcDbSymbolTable> table(db ? db->textStyleTableId() : AcDbObjectId(), AcDb::kForRead);
  if (table) {
    for (AcDbObjectId id : table->recordIds()) {
      Opened<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
      std::wstring name;
      if (!record || record->isErased() || record->getName(name) != Acad::eOk) continue;
      if (!name.empty() && name[0] == L'*') continue;
      // Ids and names are added together, so one index serves both in OnOK.
      m_ids.append(id);
      m_names.Add(name.c_str());
      styles_.AddString(name.c_str());
    }
  }
  Opened<AcDbSymbolTableRecord> present(m_recordId, AcDb::kForRead);
  std::wstring name;
  if (present) present->getName(name);
  // Set before the base call, whose data exchange puts the text into the combo box.
  m_text = name.c_str();
  return CDialog::OnInitDialog();
}

void CChgBlockDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  for (int i = 0; i < m_names.GetSize(); ++i)
    if (m_names[i].CompareNoCase(m_text) == 0) {
      m_recordId = m_ids[i];
      break;
    }
  EndDialog(IDOK);
}

}  // namespace rgix
