/*
 * Runs a modeless window that gathers a project's particulars, runs the checks of each kind of
 * drawing and writes a review sheet. Each run leaves its findings in the window's slot for that
 * kind, and the sheet is made from these slots, so a kind that was not run adds an empty list. The
 * module's memory owns the window object: closing destroys only the window, and the next opening
 * replaces the object, which starts again without findings.
 */
#include "vexo/checks/audit/dialogs/check_dlg.h"

#include <memory>

#include "host/base/clock.h"
#include "host/win/control_bars.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/message_box.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/checks/audit/dialogs/check_dlg_view.h"
#include "vexo/checks/audit/dialogs/check_gride.h"
#include "vexo/checks/audit/dialogs/combo_text.h"
#include "vexo/checks/audit/review_sheet.h"
#include "vexo/common/module_resources.h"
#include "vexo/module_state.h"

namespace vexo::dialogs {
namespace {

// A label starts a new row while edit() and combo() stay on the current one, so each label
// followed by a field in the template forms one line.
ControlTemplate label(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
ControlTemplate edit(int id) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}};
}
ControlTemplate combo(int id, std::vector<CString> items) {
  // CBS_DROPDOWN lets the user type a text that is not in the list, so the kind and stage are kept
  // as strings and not as indexes.
  return {id,           ControlKind::ComboBox, L"",
          CBS_DROPDOWN, std::move(items),      {LayoutHint::kSameRow, 16}};
}
ControlTemplate button(int id, const wchar_t* caption,
                       LayoutHint::Place place = LayoutHint::kNewRow) {
  return {id, ControlKind::Button, caption, 0, {}, {place}};
}

constexpr const wchar_t* kSheetFilter = L"Microsoft Word文档(*.docx)|*.docx|所有文件(*.*)|*.*||";

// The window while the module keeps it.
struct CheckWindowMemory {
  std::unique_ptr<CCheckDlg> window;
};
CheckWindowMemory& checkWindow() { return remembered<CheckWindowMemory>(); }

}  // namespace

const DialogTemplate CCheckDlg::kTemplate{
    200,
    L"图纸校核",
    {
        {IDC_STATIC, ControlKind::GroupBox, L""},
        label(L"项目名称:"),
        edit(kProject),
        label(L"编制单位:"),
        edit(kUnit),
        label(L"项目类型:"),
        combo(kKind, {L"总规", L"分规", L"控规", L"修规"}),
        label(L"项目阶段:"),
        combo(kStage, {L"方案阶段", L"初步成果", L"送审稿", L"最终成果"}),
        label(L"完成日期:"),
        edit(kFinished),
        label(L"项目负责:"),
        edit(kLead),
        label(L"联系电话:"),
        edit(kLeadPhone),
        label(L"校 审 人:"),
        edit(kReviewer),
        label(L"联系电话:"),
        edit(kReviewerPhone),
        label(L"校审日期:"),
        edit(kReviewed),
        label(L"规划人口:"),
        edit(kPopulation),
        {IDC_STATIC, ControlKind::Static, L"万人", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::GroupBox, L"", 0, {}, {LayoutHint::kNewColumn}},
        button(kLandStatus, L"用地现状图"),
        button(kRoadPlan, L"道路规划图"),
        button(kLandUsePlan, L"用地规划图"),
        button(kIndexPlan, L"控制指标图"),
        button(kWaterPlan, L"给水排水图"),
        button(kPowerPlan, L"电力电讯图"),
        button(kTextTables, L"文本及表格"),
        {IDC_STATIC, ControlKind::GroupBox, L"", 0, {}, {LayoutHint::kNewRow}},
        button(kReport, L"结果输出"),
        button(kClose, L"关闭"),
    }};

// The handlers take no argument, so the kind is bound as a template parameter. Control ids and
// drawing kinds share their names: inside the class a bare kLandStatus is the button's id, and the
// vexo:: prefix is needed to reach the kind.
const MessageMap& CCheckDlg::GetMessageMap() const {
  static const MessageMap map = {
      onMessage(WM_ACAD_KEEPFOCUS, &CCheckDlg::OnKeepFocus),
      onClicked(kLandStatus, &CCheckDlg::OnKind<vexo::kLandStatus>),
      onClicked(kRoadPlan, &CCheckDlg::OnKind<vexo::kRoadPlan>),
      onClicked(kLandUsePlan, &CCheckDlg::OnKind<vexo::kLandUsePlan>),
      onClicked(kIndexPlan, &CCheckDlg::OnKind<vexo::kIndexPlan>),
      onClicked(kWaterPlan, &CCheckDlg::OnKind<vexo::kWaterPlan>),
      onClicked(kPowerPlan, &CCheckDlg::OnKind<vexo::kPowerPlan>),
      onClicked(kTextTables, &CCheckDlg::OnTextTables),
      onClicked(kReport, &CCheckDlg::OnReport),
      onClicked(kClose, &CCheckDlg::OnClose),
      onEvent(Event::Close, 0, &CCheckDlg::OnClose),
  };
  return map;
}

BOOL CCheckDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CRect placed;
  GetWindowRect(&placed);
  M_MoveWindow(this, placed.Width(), placed.Height());
  const PxaLocalTime now = pxaLocalTime();
  // The month and day are padded to two digits, so month 3 appears as 03月.
  m_finished.Format(L"%04d年%02d月", now.year, now.month);
  m_reviewed.Format(L"%04d年%02d月%02d日", now.year, now.month, now.day);
  m_project = L"控制性详细规划";
  m_kind = L"控规";
  m_reviewer.Empty();
  m_reviewerPhone.Empty();
  m_leadPhone.Empty();
  m_lead.Empty();
  m_stage.Empty();
  // Has to come after the assignments, as it carries them into the controls; the next
  // UpdateData(TRUE) would otherwise read back the old texts.
  UpdateData(FALSE);
  return TRUE;
}

void CCheckDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kUnit, m_unit);
  DDX_Text(pDX, kReviewerPhone, m_reviewerPhone);
  DDX_Text(pDX, kFinished, m_finished);
  DDX_Text(pDX, kProject, m_project);
  exchangeCombo(pDX, kKind, m_kind);
  DDX_Text(pDX, kPopulation, m_population);
  DDX_Text(pDX, kReviewed, m_reviewed);
  DDX_Text(pDX, kReviewer, m_reviewer);
  exchangeCombo(pDX, kStage, m_stage);
  DDX_Text(pDX, kLead, m_lead);
  DDX_Text(pDX, kLeadPhone, m_leadPhone);
}

// Only loading needs its own way. The stage starts empty, and loaded like an ordinary entry it
// would show 方案阶段, which nobody chose and which would then be read back for the sheet.
void CCheckDlg::exchangeCombo(CDataExchange* pDX, int id, CString& value) {
  if (pDX->m_bSaveAndValidate)
    DDX_CBString(pDX, id, value);
  else
    LoadComboText(*this, id, value);
}

void CCheckDlg::RunKind(DrawingKind kind) {
  // The kind's own list is passed, so the findings outlast the view below and are there when the
  // sheet is written.
  RunDrawingKind(kind, m_findings[kind]);
  CModuleResourceScope resources;
  CCheckDlgView view;
  view.m_text = FindingsViewText(m_findings[kind]);
  view.DoModal();
}

void CCheckDlg::OnTextTables() {
  CModuleResourceScope resources;
  CCheckGride items;
  // Set before DoModal, so the questionnaire knows this window from its start. The window outlives
  // it, because DoModal returns before this function ends.
  items.m_owner = this;
  items.DoModal();
}

void CCheckDlg::OnReport() {
  UpdateData(TRUE);  // a population that is no integer has drawn its message; the sheet is made
  CString folder;
  M_GetSysVar(L"DWGPREFIX", folder);
  const CString proposed = ProposedSheetPath(folder, m_project, m_stage);
  CModuleResourceScope resources;
  CFileDialog chooser(FALSE, L"*.docx", proposed.GetString(),
                      OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kSheetFilter);
  // Cancel leaves before anything is gathered or written.
  if (chooser.DoModal() != IDOK) return;
  const CString outPath = chooser.GetPathName();
  CString dataFolder;
  M_GetPxaDataDir(dataFolder);
  ReviewFindings findings;
  // Copied and not moved, so the window keeps its findings and a further sheet can be written
  // without running the checks again.
  for (int kind = 0; kind < kDrawingKindCount; ++kind) findings.kinds[kind].Copy(m_findings[kind]);
  findings.judgements.Copy(m_textTableJudgements);
  findings.titles.Copy(m_textTableTitles);
  // The values are matched to the fields by position alone. All are strings, so two in the wrong
  // order would still compile and land in each other's cells; keep this list in step with the
  // struct.
  const ReviewSheetFields fields{m_project,   m_kind,     m_unit,     m_stage,         m_lead,
                                 m_leadPhone, m_finished, m_reviewer, m_reviewerPhone, m_reviewed};
  CString why;
  if (WriteReviewSheet(dataFolder + L"校审单.dot", outPath, ReviewSheetCells(fields, findings),
                       why))
    MessageBox(L"\n输出完成!", nullptr, MB_OK);
  else if (!why.IsEmpty())
    M_TellReason(why);
}

void CCheckDlg::OnClose() { CloseCheckDlg(); }

// A stored object is not enough: after closing it stays in memory without a window, and isOpen()
// tells the two states apart.
CCheckDlg* OpenedCheckDlg() {
  CCheckDlg* window = checkWindow().window.get();
  return window && window->isOpen() ? window : nullptr;
}

void OpenCheckDlg() {
  if (OpenedCheckDlg()) return;
  CModuleResourceScope resources;
  // This assignment frees the object of a window closed earlier, whose handlers have returned by
  // now. If Create fails, the new object stays without an open window, so the next command gets
  // past the check above and tries again.
  checkWindow().window = std::make_unique<CCheckDlg>(acedGetAcadFrame());
  if (!checkWindow().window->Create(acedGetAcadFrame())) return;
  checkWindow().window->ShowWindow(SW_SHOW);
  // Hands the keyboard back to the command line, so the user can go on typing commands beside the
  // window.
  acedGetAcadFrame()->focusCommandLine();
}

int CloseCheckDlg() {
  CCheckDlg* window = checkWindow().window.get();
  if (!window) return 1;
  // An object whose window is already closed skips DestroyWindow and counts as none left, so a
  // repeated call also gives 1.
  if (window->isOpen() && !window->DestroyWindow()) return 0;
  // The object goes once its handlers are done: closing from its own button must not free it
  // under them, so it waits for the next opening or the module's unload.
  return 1;
}

}  // namespace vexo::dialogs
