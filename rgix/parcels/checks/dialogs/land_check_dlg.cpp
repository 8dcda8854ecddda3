/*
 * Checks the drawing's parcels and shows the problems in a list that the later actions work from.
 * A check replaces m_lands and then the list rows, whose last column holds a parcel's position in
 * m_lands. Zooming turns that text back into a parcel, so the list, m_lands and m_document have to
 * come from the same run. File output reads the list cells and needs no parcels.
 */
#include "rgix/parcels/checks/dialogs/land_check_dlg.h"

#include "host/db/database.h"
#include "host/ed/document.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/common/parcel_zoom.h"
#include "rgix/indexes/reports/table_output.h"

namespace rgix {
namespace {

// The file name of the current drawing; false without one.
bool currentDocumentName(CString& name) {
  AcApDocument* document = acDocManager->curDocument();
  AcDbDatabase* db = document ? document->database() : nullptr;
  if (!db) return false;
  name = db->originalFileName();
  return true;
}

}  // namespace

const DialogTemplate CLandCheckDlg::kTemplate{
    1176,
    L"地块错误检查",
    {
        {IDC_STATIC, ControlKind::Static, L"地区类型:"},
        {kRegion,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"一类地区", L"二类地区", L"三类地区"},
         {LayoutHint::kSameRow}},
        {kList, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kNewRow, 60, 16}},
        {kBasic, ControlKind::Button, L"基本检查", 0, {}, {LayoutHint::kNewRow}},
        {kOverlap, ControlKind::Button, L"自交检查"},
        {kZoom, ControlKind::Button, L"图中定位"},
        {kOutput, ControlKind::Button, L"文件输出"},
    }};

BOOL CLandCheckDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  // The row height follows the small image list, hence a picture 18 high. It is made once and kept
  // if the window is initialised again on the same object.
  if (!rowHeight_.made()) rowHeight_.Create(1, 18, ILC_COLOR, 1, 1);
  list->SetImageList(&rowHeight_, LVSIL_SMALL);
  list->DeleteAllItems();
  while (list->GetColumnCount() > 0) list->DeleteColumn(0);
  // Column widths scale with the font: if an "a" is 6 pixels wide, the 8-character column gets 8 *
  // 6 + 15 = 63 pixels.
  const int w = list->GetStringWidth(L"a");
  const struct {
    const wchar_t* heading;
    int chars;
  } columns[] = {{L"地块编号", 8}, {L"代号", 4}, {L"问题描述", 38}, {L"备注", 4}};
  int column = 0;
  for (const auto& c : columns)
    list->InsertColumn(column++, c.heading, LVCFMT_LEFT, c.chars * w + 15);
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT |
                         LVS_EX_HEADERDRAGDROP);
  // A failed read is reported, but the dialog still opens.
  if (!m_codes.read()) M_TellReason(m_codes.error);
  return TRUE;
}

void CLandCheckDlg::DoDataExchange(CDataExchange* pDX) { DDX_CBIndex(pDX, kRegion, m_region); }

const MessageMap& CLandCheckDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kZoom, &CLandCheckDlg::OnZoom),
      onClicked(kBasic, &CLandCheckDlg::OnBasic),
      onClicked(kOverlap, &CLandCheckDlg::OnOverlap),
      onClicked(kOutput, &CLandCheckDlg::OnOutput),
      onEvent(Event::DblClick, kList, &CLandCheckDlg::OnZoom),
      onEvent(Event::ItemChanged, kList, &CLandCheckDlg::OnItemChanged),
  };
  return map;
}

// The action must be stored before the command is sent, because RunAction reads it when the
// command runs. There is one slot, so a second click before then replaces the first action.
void CLandCheckDlg::send(int action) {
  m_action = action;
  M_SetMsgToCmd(L"LandCheckParm");
}

void CLandCheckDlg::RunAction() {
  switch (m_action) {
    case kBasicAction:
    case kOverlapAction: runCheck(m_action); break;
    case kOutputAction: output(); break;
    default: zoom();
  }
}

void CLandCheckDlg::runCheck(int action) {
  // Fetches the region chosen in the combo into m_region; without a selection the index is -1 and
  // the check does not start.
  UpdateData(TRUE);
  if (m_region < 0 || m_region > 2) return;
  // Asked before anything is cleared, so answering No keeps the previous run's results usable.
  if (action == kOverlapAction &&
      MessageBox(L"自交检查需要较长时间，建议先保\n存文件，继续运行该命令吗？", L"警告",
                 MB_YESNO) != IDYES)
    return;
  // Remembered so that zoom can refuse rows that belong to another drawing.
  currentDocumentName(m_document);
  m_lands.setLogicalLength(0);
  if (!M_SelectAllLands(m_lands, 0)) return;
  std::vector<LandCheckRow> rows;
  if (action == kBasicAction)
    M_LandBasicCheck(m_lands, m_region, m_codes, rows);
  else
    M_LandOverlapCheck(m_lands, rows);
  showRows(rows);
}

void CLandCheckDlg::showRows(const std::vector<LandCheckRow>& rows) {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  list->DeleteAllItems();
  for (const LandCheckRow& r : rows) {
    // The index returned by InsertItem addresses the new row for its remaining columns.
    const int at = list->InsertItem(list->GetItemCount(), r.number);
    list->SetItemText(at, 1, r.code);
    list->SetItemText(at, 2, r.message);
    list->SetItemText(at, 3, r.position);
  }
}

void CLandCheckDlg::zoom() {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  // m_row is only updated by item changes and starts at 0, so it can point past the end of an
  // empty or refilled list.
  if (m_row < 0 || m_row >= list->GetItemCount()) return;
  CString document;
  // A position means something only in the drawing that was checked; after a switch to another
  // drawing nothing is zoomed. File names are compared without regard to case.
  if (!currentDocumentName(document) || document.CompareNoCase(m_document) != 0) return;
  const int position = static_cast<int>(std::wcstol(list->GetItemText(m_row, 3), nullptr, 10));
  // Guards against rows whose position no longer fits m_lands, which is emptied at the start of a
  // run before the list is.
  if (position < 0 || position >= m_lands.length()) return;
  M_ZoomToLand(m_lands[position]);
  M_SelectFirst(m_lands[position]);
}

void CLandCheckDlg::output() {
  auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
  // The cells go in row by row, four to a row, so the headings below must keep the same number and
  // order as the list columns.
  CStringArray cells;
  for (int row = 0; row < list->GetItemCount(); ++row)
    for (int column = 0; column < 4; ++column) cells.Add(list->GetItemText(row, column));
  CString path;
  int kind = 0;
  // Without a chosen file nothing is written and no message appears.
  if (!M_GetTableOutFile(path, kind)) return;
  CStringArray heads;
  for (const wchar_t* head : {L"地块编号", L"用地代号", L"问题描述", L"备注"}) heads.Add(head);
  if (M_OutTableByTemplate(path, kind, L"地块错误检查表", heads, cells))
    MessageBox(L"输出完成!", L"", MB_OK);
}

}  // namespace rgix
