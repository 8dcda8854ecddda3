/*
 * Runs a dialog that lists the materials of the working drawing and hands back the id of the one
 * named. The caller sets the label and the current id before showing it; opening the dialog fills
 * the list and resolves the current name, and OK looks the entered name up again in the
 * dictionary.
 */
#include "plandb/helpers/select_material_dialog.h"

#include <memory>
#include <string>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/working_database.h"

namespace {

// The drawing's material dictionary open for reading, or null.
std::unique_ptr<Opened<AcDbDictionary>> materialDictionary() {
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbDictionary* opened = nullptr;
  if (!db || db->getMaterialDictionary(opened, AcDb::kForRead) != Acad::eOk) return nullptr;
  // The wrapper takes over the open dictionary, which stays open for as long as the caller holds
  // the result.
  return std::make_unique<Opened<AcDbDictionary>>(opened);
}

}  // namespace

// The combo style CBS_DROPDOWN allows typing as well as choosing, so the entered name need not be
// in the list.
const DialogTemplate CSelectMatDlg::kTemplate{
    1204,
    L"选择材质",
    {
        {IDC_STATIC, ControlKind::Static, L"当前材质为："},
        {kCurrentName, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow, 16}},
        {IDC_STATIC, ControlKind::Static, L"选择新材质：", 0, {}, {LayoutHint::kNewRow}},
        {kNewName,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN | CBS_SORT,
         {},
         {LayoutHint::kSameRow, 16}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CSelectMatDlg::CSelectMatDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CSelectMatDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  CString title;
  title.Format(L"%s材质修改", m_label.GetString());
  SetWindowText(title);
  if (auto dictionary = materialDictionary()) {
    auto* names = static_cast<CComboBox*>(GetDlgItem(kNewName));
    std::unique_ptr<AcDbDictionaryIterator> it((*dictionary)->newIterator());
    for (; !it->done(); it->next()) names->AddString(it->name());
    std::wstring name;
    // The dictionary is keyed by name, so the id has to be searched backwards for its name.
    if (!m_currentId.isNull() && (*dictionary)->nameAt(m_currentId, name) == Acad::eOk)
      m_currentName = name.c_str();
  }
  // The base class runs the data exchange that writes m_currentName into the read-only box, so the
  // name must be known before this call.
  CDialog::OnInitDialog();
  // Both boxes stay empty without a current material.
  SetDlgItemText(kNewName, m_currentName);
  return TRUE;
}

void CSelectMatDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kCurrentName, m_currentName);
}

void CSelectMatDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The combo is not part of DoDataExchange, so its text is fetched directly.
  GetDlgItemText(kNewName, m_newName);
  // A name the dictionary lacks leaves the chosen material as it was.
  AcDbObjectId found;
  if (auto dictionary = materialDictionary();
      dictionary && !m_newName.IsEmpty() &&
      (*dictionary)->getAt(m_newName.GetString(), found) == Acad::eOk)
    m_chosenId = found;
  // The dialog closes with OK even when no material was found; the caller has to check m_chosenId
  // for null.
  EndDialog(IDOK);
}
