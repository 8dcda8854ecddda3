/*
 * Gives one file a standard name and kind, picked from a list or typed. The caller fills the
 * public fields, m_stage and m_assigned included, before DoModal, because OnInitDialog builds the
 * list from them. Choosing a row copies its two texts into the fields and on to the edits. After
 * IDOK the caller reads the result from the same fields.
 */
#include "pxa/core/naming/dialogs/add_file.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"
#include "pxa/common/dialog_label.h"
#include "pxa/core/naming/deliverable_names.h"
#include "pxa/core/naming/dialogs/report_list.h"

namespace pxa {

const DialogTemplate CAddFile::kTemplate{
    128,
    L"选择对应标准文件名",
    {
        dialogLabel(L"文件名：", LayoutHint::kNewRow),
        {kFileName, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow, 30}},
        {kList, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kNewRow, 40, 12}},
        dialogLabel(L"标准文件名：", LayoutHint::kNewRow),
        {kStandardName, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 20}},
        dialogLabel(L"文件类型：", LayoutHint::kNewRow),
        {kKind, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 10}},
        {kBlackAndWhite, ControlKind::CheckBox, L"黑白图", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CAddFile::CAddFile(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CAddFile::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  static constexpr ReportColumn kColumns[] = {{L"标准文件名", 12}, {L"文件类型", 8}};
  // Binds m_list and inserts its two columns, so it has to come before the rows are filled in.
  setUpReportList(*this, kList, m_list, kColumns);
  FillStandardNames();
  UpdateData(FALSE);
  return TRUE;
}

void CAddFile::FillStandardNames() {
  if (!m_assigned) return;
  m_list.DeleteAllItems();
  // The file's own name goes in as the current one, so it stays offered although m_assigned holds
  // it too.
  for (const StandardFileRow* row : StandardNamesOffered(m_stage, m_standardName, *m_assigned)) {
    const int item = m_list.InsertItem(m_list.GetItemCount(), row->name);
    m_list.SetItemText(item, 1, row->kind);
  }
}

void CAddFile::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kFileName, m_fileName);
  DDX_Text(pDX, kStandardName, m_standardName);
  DDX_Text(pDX, kKind, m_kind);
  DDX_Check(pDX, kBlackAndWhite, m_blackAndWhite);
}

const MessageMap& CAddFile::GetMessageMap() const {
  static const MessageMap map = {onEvent(Event::ItemChanged, kList, &CAddFile::OnItemChanged)};
  return map;
}

void CAddFile::OnItemChanged(Notification& n) {
  // Guards the two GetItemText calls against a notification that carries no valid row.
  if (n.item < 0 || n.item >= m_list.GetItemCount()) return;
  m_standardName = m_list.GetItemText(n.item, 0);
  m_kind = m_list.GetItemText(n.item, 1);
  UpdateData(FALSE);
}

}  // namespace pxa
