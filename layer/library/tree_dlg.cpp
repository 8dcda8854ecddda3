/*
 * Runs a small file browser whose parts are chained through folder_. A folder chosen or typed in
 * the combo box, or picked with the button, goes through setFolder to GoToFolder, which records it
 * and starts worker_. A timer tick then takes the tree that was read and selects its root. That
 * selection, like a click in the tree, sets folder_ and fills the file list, and selecting a file
 * there loads its preview. Paths for previewing and opening are joined from folder_ and the listed
 * name.
 */
#include "layer/library/tree_dlg.h"

#include <cwchar>
#include <memory>

#include "host/ed/document.h"
#include "host/win/control_bars.h"
#include "host/win/data_exchange.h"
#include "host/win/drawing_preview.h"
#include "host/win/folder_chooser.h"
#include "host/win/message_box.h"
#include "host/win/shell_open.h"
#include "layer/menus/menu_table.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {
namespace {

// Also the colour that the module icon's silver pixels are painted in, so the icon blends into the
// rows.
constexpr COLORREF kListColour = RGB(255, 240, 255);
constexpr int kMargin = 5;

// The length test keeps a text shorter than the ending from matching; "A.DWG" matches L".dwg"
// because its last four characters are compared without case.
bool endsWithNoCase(const CString& text, const wchar_t* end) {
  const int length = int(std::wcslen(end));
  return text.GetLength() >= length && text.Right(length).CompareNoCase(end) == 0;
}

bool isPictureName(const CString& name) {
  for (const wchar_t* extension : {L".bmp", L".gif", L".jpg", L".png"})
    if (endsWithNoCase(name, extension)) return true;
  return false;
}

// A picture the host's loader reads; null when it does not read.
std::shared_ptr<PxaIconImage> loadPicture(const CString& path) {
  // The deleter is DestroyIcon, so the icon is released through the host's call and not by delete
  // when the last holder lets go.
  return std::shared_ptr<PxaIconImage>(pxaLoadIconFile(path), &DestroyIcon);
}

// A path that the command line would split or end: a control character in a file name.
bool typableOnCommandLine(const CString& path) {
  for (int i = 0; i < path.GetLength(); ++i)
    if (path[i] < L' ') return false;
  return true;
}

// Avoids a doubled slash at the root: "/" and "a.dwg" give "/a.dwg", while "/p" and "a.dwg" give
// "/p/a.dwg".
CString joinedPath(const CString& folder, const CString& name) {
  return folder.Right(1) == L"/" ? folder + name : folder + L"/" + name;
}

}  // namespace

const DialogTemplate CTreeDlg::kTemplate{
    116,
    L"",
    {
        {kFolders, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kAuto, 24, 0}},
        {kPickFolder, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}},
        {kTree, ControlKind::TreeCtrl, L"", 0, {}, {LayoutHint::kNewRow, 30, 10}},
        {kTreeSplitter, ControlKind::Static, L""},
        {kFileList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kNewRow, 30, 10}},
        {kPreviewSplitter, ControlKind::Static, L""},
        {kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewRow, 30, 10}},
    }};

CTreeDlg::CTreeDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CTreeDlg::~CTreeDlg() { worker_.stop(); }

BOOL CTreeDlg::OnInitDialog() {
  // The members have to be bound to their windows before any of the calls below use them.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kFolders, folders_);
  DDX_Control(&bind, kFileList, list_);
  DDX_Control(&bind, kPreview, preview_);
  DDX_Control(&bind, kTree, tree_);

  images_.Create(16, 16, ILC_MASK | ILC_COLOR8, kImageSlots, kImageSlots);
  moduleIcon_ = LoadMenuIcon(L"117", kListColour);
  // Fills each slot in advance, because AddFileRow replaces images by index and Replace needs an
  // image already there.
  for (int i = 0; moduleIcon_ && i < kImageSlots; ++i) images_.Add(moduleIcon_.get());
  list_.SetImageList(&images_, LVSIL_SMALL);

  // Column widths follow the font through one wide character: at 12 pixels the name column is 10 *
  // 12 + 15 = 135 wide and the size column 87.
  const int w = list_.GetStringWidth(L"龙");
  list_.DeleteAllItems();
  list_.InsertColumn(0, L"名称", LVCFMT_LEFT, 10 * w + 15);
  list_.InsertColumn(1, L"大小", LVCFMT_RIGHT, 6 * w + 15);
  list_.InsertColumn(2, L"时间", LVCFMT_CENTER, 10 * w + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
  list_.SetBkColor(kListColour);
  list_.SetTextBkColor(kListColour);

  // The remembered folders are loaded before GoToFolder runs; otherwise it would not find the
  // current folder in the box and would save a list holding that folder alone.
  SaveOrLoadFolderList(0);
  CString stored;
  // With nothing stored, folder_ keeps its initial "/".
  if (M_GetPxaReg(L"dwgfiledir", stored)) folder_ = stored;
  tree_.SetBkColor(kListColour);
  SetTimer(kTreeTimer, 250);
  GoToFolder();
  return CDialog::OnInitDialog();
}

BOOL CTreeDlg::DestroyWindow() {
  // The worker and the timer end first, so no tick delivers a tree while the controls are being
  // taken down.
  worker_.stop();
  KillTimer(kTreeTimer);
  picture_.reset();
  images_.DeleteImageList();
  return CDialog::DestroyWindow();
}

const MessageMap& CTreeDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kFolders, &CTreeDlg::OnFolderChosen),
      onEvent(Event::KillFocus, kFolders, &CTreeDlg::OnFolderLeft),
      onClicked(kPickFolder, &CTreeDlg::OnPickFolder),
      onEvent(Event::TreeSelChanged, kTree, &CTreeDlg::OnTreeSelChanged),
      onEvent(Event::DblClick, kTree, &CTreeDlg::OnTreeDblClick),
      onEvent(Event::ItemChanged, kFileList, &CTreeDlg::OnFileItemChanged),
      onEvent(Event::DblClick, kFileList, &CTreeDlg::OnFileDblClick),
      onTimer(&CTreeDlg::OnTreeTimer),
  };
  return map;
}

void CTreeDlg::GoToFolder() {
  if (folders_.GetWindowText().CompareNoCase(folder_) != 0) folders_.SetWindowText(folder_);
  CString stored;
  M_GetPxaReg(L"dwgfiledir", stored);
  // An empty folder is never stored, and an unchanged one is not written again.
  if (!folder_.IsEmpty() && folder_.CompareNoCase(stored) != 0) M_SetPxaReg(L"dwgfiledir", folder_);
  // A new folder goes to the top and the whole list is saved, since each older entry moves down by
  // one number.
  if (folders_.FindStringExact(-1, folder_) == CB_ERR) {
    folders_.InsertString(0, folder_);
    SaveOrLoadFolderList(1);
  }
  // Runs even when the folder is the same as before, so choosing it again reads its tree afresh.
  worker_.start(folder_);
}

// Any nonzero save writes the box to dirtxt0, dirtxt1 and so on; 0 appends the stored values to
// the box.
void CTreeDlg::SaveOrLoadFolderList(int save) {
  CString name;
  if (save) {
    for (int j = 0; j < folders_.GetCount(); ++j) {
      CString folder;
      folders_.GetLBText(j, folder);
      name.Format(L"dirtxt%d", j);
      M_SetPxaReg(name, folder);
    }
    return;
  }
  // Ten values are read back at most; as new folders are inserted at the top, the newest are the
  // ones that return. A missing number is skipped and does not end the loop.
  for (int j = 0; j < 10; ++j) {
    CString folder;
    name.Format(L"dirtxt%d", j);
    if (M_GetPxaReg(name, folder)) folders_.AddString(folder);
  }
}

void CTreeDlg::TakeFolderTree(bool wait) {
  std::optional<FolderLevel> level = worker_.take(wait);
  if (!level) return;
  tree_.ShowFolderTree(*level);
  // When the root cannot be selected, the file list and folder_ stay as they were.
  if (!tree_.SelectFolderPath(level->root)) return;
  // A notification made by hand sends the new selection through the same handler as a click, which
  // fills the file list.
  Notification changed(Event::TreeSelChanged, kTree);
  changed.treeItem = tree_.GetSelectedItem();
  OnTreeSelChanged(changed);
}

void CTreeDlg::OnTreeTimer(UINT_PTR id) {
  if (id == kTreeTimer) TakeFolderTree(true);
}

// folder_ is set first because GoToFolder takes the folder from there.
void CTreeDlg::setFolder(const CString& folder) {
  folder_ = folder;
  GoToFolder();
}

void CTreeDlg::OnFolderChosen() {
  const int chosen = folders_.GetCurSel();
  CString folder;
  if (chosen >= 0 && folders_.GetLBText(chosen, folder) != CB_ERR) setFolder(folder);
}

// A typed folder takes effect when the box loses the focus.
void CTreeDlg::OnFolderLeft() { setFolder(folders_.GetWindowText()); }

void CTreeDlg::OnPickFolder() {
  // The chooser works on a copy, so cancelling leaves folder_ untouched.
  CString folder = folder_;
  if (chooseFolder(L"请选择目录名:", folder)) setFolder(folder);
}

void CTreeDlg::OnTreeSelChanged(Notification& n) {
  if (!n.treeItem) return;
  // Sets folder_ directly, without setFolder: browsing the tree neither restarts the worker nor
  // changes the remembered folder.
  folder_ = tree_.ItemPathOf(n.treeItem);
  FillFileList(folder_);
  acedGetAcadFrame()->focusCommandLine();
}

// A folder opens with its sub-folders read again, or closes.
void CTreeDlg::OnTreeDblClick(Notification& n) {
  HTREEITEM item = n.treeItem ? n.treeItem : tree_.GetSelectedItem();
  if (!item) return;
  if (tree_.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED)
    tree_.CollapseFolder(item);
  else
    tree_.ExpandFolder(item);
  // A nonzero result tells the tree control that the double click is handled; its own expand or
  // collapse would otherwise undo this one.
  n.result = TRUE;
}

void CTreeDlg::FillFileList(const CString& folder) {
  if (folder.IsEmpty()) return;
  list_.DeleteAllItems();
  for (const FileRow& row : FilesOf(folder)) AddFileRow(row.name, row.size, row.time);
}

void CTreeDlg::AddFileRow(const CString& name, const CString& size, const CString& time) {
  // The row count before the insertion serves as row number, image index and item data alike: the
  // first file gets 0 for all three.
  const int index = list_.GetItemCount();
  // No shell icons here: every row below the image list's size shows the module's icon.
  if (moduleIcon_ && index < kImageSlots) images_.Replace(index, moduleIcon_.get());
  const int row = list_.InsertItem(index, name, index);
  list_.SetItemData(row, DWORD_PTR(index));
  list_.SetItemText(row, 1, size);
  list_.SetItemText(row, 2, time);
}

void CTreeDlg::OnFileItemChanged(Notification& n) {
  // One click can report several state changes; just the step from unselected to selected goes on,
  // so a focus change on a selected row loads nothing.
  if (n.item < 0 || !(n.newState & LVIS_SELECTED) || (n.oldState & LVIS_SELECTED)) return;
  const CString name = list_.GetItemText(n.item, 0);
  if (name.CompareNoCase(selectedName_) == 0) return;
  selectedName_ = name;
  LoadImagePreview();
}

void CTreeDlg::LoadImagePreview() {
  // Dropped before loading, so a picture that cannot be read leaves picture_ null and PaintPreview
  // clears the pane.
  picture_.reset();
  if (isPictureName(selectedName_)) picture_ = loadPicture(joinedPath(folder_, selectedName_));
  PaintPreview();
}

// Picks by what is at hand: a loaded picture first, then the host's drawing preview for a .dwg,
// else an empty pane. For "plan.dwg" picture_ is null, because isPictureName rejects it.
void CTreeDlg::PaintPreview() {
  if (picture_) {
    preview_.SetPicture(picture_, selectedName_);
  } else if (endsWithNoCase(selectedName_, L".dwg")) {
    pxaShowDrawingPreview(preview_, joinedPath(folder_, selectedName_));
  } else {
    preview_.SetPicture(nullptr, L"");
  }
}

void CTreeDlg::OnFileDblClick(Notification& n) {
  if (n.item < 0) return;
  OpenListedFile(list_.GetItemText(n.item, 0));
  acedGetAcadFrame()->focusCommandLine();
}

void CTreeDlg::OpenListedFile(const CString& name) {
  const CString path = joinedPath(folder_, name);
  if (!endsWithNoCase(name, L".dwg")) {
    pxaOpenWithProgram(path);
    return;
  }
  OpenDrawingInHost(path);
}

// Returns true when the drawing was already open and has been activated; false covers both the
// refusal in SDI mode and an OPEN sent to the command line.
bool CTreeDlg::OpenDrawingInHost(const CString& path) {
  int sdi = 0;
  if (M_GetSysVar(L"sdi", sdi) && sdi != 0) {
    M_ReportFailureBox(L"该命令不能在 SDI 模式下使用!", L"", AfxGetAppName());
    return false;
  }
  bool found = false;
  // The iterator belongs to the caller, hence the unique_ptr.
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; !it->done(); it->step()) {
    AcApDocument* document = it->document();
    if (path.CompareNoCase(document->fileName()) != 0) continue;
    acDocManager->activateDocument(document);
    found = true;
  }
  // The underscore takes the command's international name and the dot the built-in command even if
  // OPEN was redefined; the line feed ends the name, so the path becomes the answer to its prompt.
  if (!found && typableOnCommandLine(path)) M_SetMsgToCmd(L"_.OPEN\n" + path);
  return found;
}

void CTreeDlg::LayoutPanes(int cx, int cy) {
  CRect combo, button;
  folders_.GetWindowRect(&combo);
  if (CWnd* pick = GetDlgItem(kPickFolder)) pick->GetWindowRect(&button);
  const int h = combo.Height() > 0 ? combo.Height() : 20;
  const int buttonWidth = button.Width() > 0 ? button.Width() : 20;
  // Takes off two 5-pixel margins, the combo box and three 3-pixel gaps, then gives the tree and
  // the list 40% each and the preview the rest. With cy 439 and h 20 that is 400, so part is 160:
  // tree 28 to 188, list 191 to 351, preview 354 to 434.
  const int part = (cy - 10 - h - 9) * 4 / 10;
  if (CWnd* pick = GetDlgItem(kPickFolder))
    pick->MoveWindow(CRect(cx - kMargin - buttonWidth, kMargin, cx - kMargin, h + kMargin));
  folders_.MoveWindow(CRect(7, kMargin, cx - 10 - buttonWidth, h + kMargin));
  const int width = cx - 12;
  tree_.MoveWindow(CRect(7, h + 8, 7 + width, h + 8 + part));
  list_.MoveWindow(CRect(7, h + part + 11, 7 + width, h + 2 * part + 11));
  preview_.MoveWindow(CRect(7, h + 2 * part + 14, 7 + width, cy - kMargin));
  if (CWnd* splitter = GetDlgItem(kTreeSplitter))
    splitter->MoveWindow(CRect(7, h + part + 8, 7 + width, h + part + 11));
  if (CWnd* splitter = GetDlgItem(kPreviewSplitter))
    splitter->MoveWindow(CRect(7, h + 2 * part + 11, 7 + width, h + 2 * part + 14));
}

}  // namespace layer
