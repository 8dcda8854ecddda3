/*
 * Collects files in a report list and copies them into a project folder tree. The list itself is
 * the store: OnAddFiles appends rows, OnEditRow passes one row through CAddFile and writes the
 * answer back, and OnOK turns each row into a Deliverable for CopyDeliverable. m_stage decides
 * which names CAddFile offers and follows the combo box when its drop-down closes.
 * m_rememberedPath links the choosers, since the next file chooser and the folder chooser both
 * start from it.
 */
#include "pxa/core/naming/dialogs/file_tool_dlg.h"

#include "host/base/paths.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/folder_chooser.h"
#include "host/win/message_box.h"
#include "host/win/window_size.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"
#include "pxa/common/dialog_label.h"
#include "pxa/common/module_resources.h"
#include "pxa/core/naming/deliverable_names.h"
#include "pxa/core/naming/dialogs/add_file.h"
#include "pxa/core/naming/dialogs/report_list.h"

namespace pxa {

namespace {
constexpr const wchar_t* kFilter = L"图形文件(*.dwg;*.doc)|*.dwg;*.doc|所有文件(*.*)|*.*||";

// The order must match the Column enum, whose values are the column indexes used to read and write
// the rows.
constexpr ReportColumn kColumns[] = {{L"文件名称", 12},
                                     {L"标准文件名", 11},
                                     {L"文件类型", 4},
                                     {L"是否为黑白图", 6},
                                     {L"目录位置", 30}};
}  // namespace

// The combo items must be texts StageFromName knows: a misspelt one would quietly count as stage
// 3.
const DialogTemplate CFileToolDlg::kTemplate{
    130,
    L"规划成果文件命名",
    {
        {kFrame, ControlKind::GroupBox, L""},
        dialogLabel(L"项目名称：", LayoutHint::kNewRow),
        {kProject, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 30}},
        dialogLabel(L"成果阶段：", LayoutHint::kNewRow),
        {kStage,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN,
         {L"现状分析阶段", L"方案阶段", L"初步成果阶段", L"送审稿", L"最终成果阶段"},
         {LayoutHint::kSameRow, 20}},
        {kAdd, ControlKind::Button, L"添加", 0, {}, {LayoutHint::kSameRow}},
        {kList, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kNewRow, 80, 16}},
        {IDOK, ControlKind::Button, L"输出", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    },
    nullptr,
    WS_THICKFRAME};

CFileToolDlg::CFileToolDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CFileToolDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  setUpReportList(*this, kList, m_list, kColumns);
  // The text decides the stage, so an m_stage set before the dialog opens is replaced; the default
  // "送审稿" gives 3.
  m_stage = StageFromName(m_stageText);
  UpdateData(FALSE);
  return TRUE;
}

void CFileToolDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kProject, m_project);
  DDX_CBString(pDX, kStage, m_stageText);
}

const MessageMap& CFileToolDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kAdd, &CFileToolDlg::OnAddFiles),
      onEvent(Event::DblClick, kList, &CFileToolDlg::OnEditRow),
      onEvent(Event::CloseUp, kStage, &CFileToolDlg::OnStageCloseUp),
      onMessage(WM_SIZE, &CFileToolDlg::OnSize),
  };
  return map;
}

LRESULT CFileToolDlg::OnSize(WPARAM, LPARAM size) {
  // A WM_SIZE can arrive before OnInitDialog has bound the list; LayOutControls needs the controls
  // to exist, so such a message is passed over.
  if (m_list.GetSafeHwnd()) LayOutControls(LOWORD(size), HIWORD(size));
  return 0;
}

namespace {

CRect placeOf(CWnd* control) {
  CRect rect;
  control->GetWindowRect(&rect);
  return rect;
}

void place(CWnd* control, int left, int top, int width, int height) {
  control->MoveWindow(CRect{left, top, left + width, top + height});
}

}  // namespace

// The rectangles are read before anything moves, and tops, lefts and button sizes are carried over
// from them. For a client area 600 wide with "添加" 70 wide and the stage box at 80, the button
// starts at 600 - 70 - 12 = 518 and the box is 600 - 80 - 70 - 16 = 434 wide, ending at 514, which
// leaves a gap of 4.
void CFileToolDlg::LayOutControls(int width, int height) {
  const CRect frame = placeOf(GetDlgItem(kFrame)), project = placeOf(GetDlgItem(kProject));
  const CRect stage = placeOf(GetDlgItem(kStage)), add = placeOf(GetDlgItem(kAdd));
  const CRect output = placeOf(GetDlgItem(IDOK)), cancel = placeOf(GetDlgItem(IDCANCEL));
  const CRect list = placeOf(GetDlgItem(kList));
  const int b = add.Width(), c = output.Width(), d = output.Height();
  place(GetDlgItem(kFrame), 4, frame.top, width - 8, frame.Height());
  place(GetDlgItem(kProject), project.left, project.top, width - project.left - 12,
        project.Height());
  place(GetDlgItem(kAdd), width - b - 12, add.top, b, add.Height());
  place(GetDlgItem(kStage), stage.left, stage.top, width - stage.left - b - 16, stage.Height());
  // The two buttons and a gap as wide as one button are centred as a block of three widths: with c
  // = 80 in 600, "输出" starts at 180 and "取消" at 340.
  place(GetDlgItem(IDOK), (width - 3 * c) / 2, height - d - 6, c, d);
  place(GetDlgItem(IDCANCEL), (width - 3 * c) / 2 + 2 * c, height - d - 6, c, cancel.Height());
  place(GetDlgItem(kList), 4, list.top, width - 8, height - list.top - d - 10);
}

// One entry per row in row order, empty for a row not yet named.
std::vector<CString> CFileToolDlg::StandardNames() const {
  std::vector<CString> names;
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    names.push_back(m_list.GetItemText(row, kStandardName));
  return names;
}

void CFileToolDlg::OnAddFiles() {
  CFileDialog chooser(TRUE, nullptr, m_rememberedPath,
                      OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFilter, this);
  if (chooser.DoModal() != IDOK) return;
  bool first = true;
  for (POSITION pos = chooser.GetStartPosition(); pos;) {
    const CString path = chooser.GetNextPathName(pos);
    const int row = m_list.InsertItem(m_list.GetItemCount(), fileNameOf(path.GetString()));
    m_list.SetItemText(row, kStandardName, L"");
    // Name and kind start empty on purpose: OnOK reads empty as "keep the file's own name" and
    // "其它".
    m_list.SetItemText(row, kKind, L"");
    m_list.SetItemText(row, kBlackAndWhite, L"否");
    m_list.SetItemText(row, kPath, path);
    // Only the first path of a selection is kept; OnOK takes its folder.
    if (first) m_rememberedPath = path;
    first = false;
  }
}

// A double click below the last row opens the chooser empty and changes no row.
void CFileToolDlg::OnEditRow(Notification& n) {
  const int row = n.item;
  ModuleResources resources;
  // The chooser keeps a pointer to this vector, so it must live until DoModal has returned. It
  // also contains the edited row's own name, which stays offered because it is passed as
  // m_standardName.
  const std::vector<CString> assigned = StandardNames();
  CAddFile chooser(nullptr);
  chooser.m_fileName = m_list.GetItemText(row, kFileName);
  chooser.m_standardName = m_list.GetItemText(row, kStandardName);
  chooser.m_kind = m_list.GetItemText(row, kKind);
  // The mark is stored as the cell's text, so the texts here, in OnAddFiles and in OnOK must stay
  // the same.
  chooser.m_blackAndWhite = m_list.GetItemText(row, kBlackAndWhite) == L"是";
  chooser.m_stage = m_stage;
  chooser.m_assigned = &assigned;
  if (chooser.DoModal() != IDOK) return;
  m_list.SetItemText(row, kStandardName, chooser.m_standardName);
  m_list.SetItemText(row, kKind, chooser.m_kind);
  m_list.SetItemText(row, kBlackAndWhite, chooser.m_blackAndWhite ? L"是" : L"否");
}

// Only an item chosen from the list changes the stage; typed text does not.
void CFileToolDlg::OnStageCloseUp() {
  auto* stages = dynamic_cast<CComboBox*>(GetDlgItem(kStage));
  if (!stages) return;
  const int chosen = stages->GetCurSel();
  if (chosen < 0) return;
  CString text;
  stages->GetLBText(chosen, text);
  // Affects the names offered from the next double click on; names already given to rows stay.
  m_stage = StageFromName(text);
}

// "文件复制成功!" only when every row was copied; else the files not copied, each with its reason.
void CFileToolDlg::OnOK() {
  UpdateData(TRUE);
  CString folder;
  // The chooser opens on the folder of the files last added.
  const CString initial = m_rememberedPath.IsEmpty() ? CString() : folderOf(m_rememberedPath);
  if (!chooseFolder(L"请选择目录名:", folder, initial)) return;
  CString failures;
  // A row that fails does not stop the others; its reason is added and the loop goes on.
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    Deliverable file;
    file.project = m_project;
    file.source = m_list.GetItemText(row, kPath);
    file.name = m_list.GetItemText(row, kStandardName);
    // A row never edited is copied under its own name: notes.doc in project 新区 goes to
    // 新区/其它/notes.doc in the chosen folder.
    if (file.name.IsEmpty()) file.name = fileNameOf(file.source.GetString());
    file.kind = m_list.GetItemText(row, kKind);
    if (file.kind.IsEmpty()) file.kind = L"其它";
    file.blackAndWhite = m_list.GetItemText(row, kBlackAndWhite) == L"是";
    CString why;
    if (CopyDeliverable(folder, file, why)) continue;
    if (!failures.IsEmpty()) failures += L"\n";
    failures += M_FileReason(file.source, why);
  }
  if (failures.IsEmpty())
    MessageBox(L"文件复制成功!", L"信息", MB_OK);
  else
    M_ReportFailureBox(L"以下文件未能复制:", failures, L"错误", MB_OK, this);
}

}  // namespace pxa
