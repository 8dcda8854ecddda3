/*
 * Searches a folder tree on a worker thread and lists the drawings found. The worker leaves the
 * controls alone: it posts calls through workerCalls(), and those set the status line and add the
 * rows. A row is tied to its file only by the full path in its name column, which selection, title
 * block, preview and folder opening read back. A new search, the stop command and the closing
 * window all pass through stopSearch, which ends the worker and then runs the calls it left
 * behind.
 */
#include "object/tools/file_browser/dialogs/file_view_dialog.h"

#include <iterator>

#include "host/base/paths.h"
#include "host/db/xref_loading.h"
#include "host/win/data_exchange.h"
#include "host/win/drawing_preview.h"
#include "host/win/folder_chooser.h"
#include "host/win/menu.h"
#include "host/win/shell_open.h"
#include "object/tools/file_browser/file_rows.h"
#include "object/tools/file_browser/title_block.h"
#include "plandb/helpers/registration.h"

namespace object::file_browser {
namespace {

const MenuTemplate kMenu{
    105,
    {
        MenuItemTemplate(0, L"文件(&F)",
                         {MenuItemTemplate(dwgfileview::kSearch, L"目录搜索(&V)"),
                          MenuItemTemplate(dwgfileview::kStop, L"停止搜索(&S)"),
                          MenuItemTemplate(IDCANCEL, L"退出(&X)")}),
        MenuItemTemplate(0, L"列表",
                         {MenuItemTemplate(dwgfileview::kRemoveRows, L"从列表中删除(&D)"),
                          MenuItemTemplate(dwgfileview::kOpenFolder, L"进入目录(&I)")}),
    }};

struct ColumnLook {
  const wchar_t* title;
  int chars;  // the width in characters "龙" wide, before the margin
  int format;
};
// Indexed by Column, so the order here must follow that enum; addRow and the size comparison rely
// on it.
constexpr ColumnLook kColumns[kColumnCount] = {
    {L"名称", 15, LVCFMT_LEFT},
    {L"大小", 7, LVCFMT_RIGHT},
    {L"时间", 10, LVCFMT_CENTER},
    {L"属性", 5, LVCFMT_CENTER},
};

constexpr COLORREF kListColour = RGB(255, 240, 255);

struct SortKey {
  CListCtrl* list;
  int column;
  bool ascending;
};

// SortItemsEx hands over row indexes, not item data, which is why the texts can be fetched from
// the list here.
int compareRows(LPARAM a, LPARAM b, LPARAM key) {
  const auto* k = reinterpret_cast<const SortKey*>(key);
  return compareColumnTexts(k->column, k->list->GetItemText(int(a), k->column),
                            k->list->GetItemText(int(b), k->column), k->ascending);
}

}  // namespace

const DialogTemplate dwgfileview::kTemplate{
    104,
    L"DWG文件搜索",
    {
        {kList, ControlKind::ListCtrl, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, {},
         {LayoutHint::kAuto, 60, 16}},
        {kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kSameRow, 24, 10}},
        {kInformation, ControlKind::Edit, L"", ES_MULTILINE | ES_READONLY, {},
         {LayoutHint::kNewRow, 60, 5}},
        {kStatus, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 60}},
    },
    &kMenu};

dwgfileview::dwgfileview(CWnd* parent) : CDialog(kTemplate, parent) {}

// The worker's calls hold this object's address, so it must have ended before the members go.
dwgfileview::~dwgfileview() { search_.stop(); }

BOOL dwgfileview::DestroyWindow() {
  // Stopped while the window still exists, because the calls run by stopSearch write to its
  // controls.
  stopSearch(true);
  return CDialog::DestroyWindow();
}

void dwgfileview::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kList, list_);
  DDX_Control(pDX, kPreview, preview_);
}

BOOL dwgfileview::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  const BOOL shown = CDialog::OnInitDialog();
  std::fill(std::begin(sortOrder_), std::end(sortOrder_), 0);
  // Comes after the base call, whose data exchange attaches list_ to its control.
  setUpList();
  return shown;
}

void dwgfileview::setUpList() {
  list_.DeleteAllItems();
  while (list_.GetColumnCount() > 0) list_.DeleteColumn(0);
  // Widths follow the list's font: if the character measures 12, the name column is 15 * 12 + 15 =
  // 195 wide.
  const int w = list_.GetStringWidth(L"龙");
  for (int i = 0; i < kColumnCount; ++i)
    list_.InsertColumn(i, kColumns[i].title, kColumns[i].format, kColumns[i].chars * w + 15);
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
  list_.SetTextBkColor(kListColour);
  list_.SetBkColor(kListColour);
}

const MessageMap& dwgfileview::GetMessageMap() const {
  static const MessageMap map = {
      onCommand(kSearch, &dwgfileview::OnSearch),
      onCommand(kStop, &dwgfileview::OnStop),
      onCommand(IDCANCEL, &dwgfileview::OnExit),
      onCommand(kRemoveRows, &dwgfileview::OnRemoveRows),
      onCommand(kOpenFolder, &dwgfileview::OnOpenFocusedFolder),
      onEvent(Event::RightClick, kList, &dwgfileview::OnListRightClick),
      onEvent(Event::DblClick, kList, &dwgfileview::OnListDblClick),
      onEvent(Event::ColumnClick, kList, &dwgfileview::OnColumnClick),
      onEvent(Event::ItemChanged, kList, &dwgfileview::OnItemChanged),
  };
  return map;
}

void dwgfileview::OnSearch() {
  CString chosen;
  // A cancelled choice leaves the running search, the list and the remembered folder as they were.
  if (!chooseFolder(L"请选择目录名:", chosen, searchFolder_)) return;
  searchFolder_ = chosen;
  startSearch();
}

// The old search stops before the new one clears the list.
void dwgfileview::startSearch() {
  stopSearch(false);
  list_.DeleteAllItems();
  // The worker gets its own copy, since searchFolder_ belongs to the dialog's thread and may
  // change with the next choice.
  const CString folder = searchFolder_;
  search_.start(*this, [this, folder](std::stop_token stop) {
    auto post = [this](std::function<void()> call) { workerCalls().post(std::move(call)); };
    bool entered = false;
    // These handlers refer to locals of the worker's function, which is sound because
    // searchDrawingFiles returns before they end. The calls they post run later, so those capture
    // paths and files by value.
    const SearchEvents events{
        [&](const CString& shown) {
          if (!entered) post([this] { SetDlgItemText(kStatus, L"正在搜寻文件..."); });
          entered = true;
          post([this, shown] { SetDlgItemText(kStatus, shown); });
        },
        [&](const DrawingFile& file) { post([this, file] { addRow(file); }); },
    };
    // Only a search that ran to its end posts a count; after a stop, the status text is left to
    // stopSearch.
    if (searchDrawingFiles(folder, stop, events) != SearchEnd::finished) return;
    post([this] {
      CString text;
      // Counted inside the posted call, because the list may be read only on the dialog's thread.
      text.Format(L"已搜寻到%d个文件!", list_.GetItemCount());
      SetDlgItemText(kStatus, text);
    });
  });
}

void dwgfileview::OnStop() { stopSearch(true); }

void dwgfileview::stopSearch(bool tell) {
  if (!search_.started()) return;
  search_.stop();
  // Run after the worker has ended, so nothing more can be posted. Without this, rows of the old
  // search could arrive after startSearch has cleared the list and mix with the new ones.
  workerCalls().runPosted();
  if (tell && isOpen()) SetDlgItemText(kStatus, L"搜寻结束!");
}

void dwgfileview::addRow(const DrawingFile& file) {
  const int row = list_.InsertItem(list_.GetItemCount(), file.path);
  list_.SetItemText(row, kSizeColumn, sizeText(file.size));
  list_.SetItemText(row, kTimeColumn, timeText(file.written));
  list_.SetItemText(row, kAttributeColumn, attributeLetters(file.attributes));
}

void dwgfileview::OnExit() { OnCancel(); }

void dwgfileview::OnRemoveRows() {
  // Goes from the last row up, since deleting a row shifts the ones below it and would make a
  // forward loop skip some.
  for (int row = list_.GetItemCount() - 1; row >= 0; --row)
    if (list_.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) list_.DeleteItem(row);
}

void dwgfileview::OnOpenFocusedFolder() { openFolderOf(list_.GetNextItem(-1, LVNI_FOCUSED)); }

void dwgfileview::OnListDblClick(Notification& n) { openFolderOf(n.item); }

void dwgfileview::openFolderOf(int row) {
  // The row is -1 when no row has the focus.
  if (row < 0 || row >= list_.GetItemCount()) return;
  const CString folder = folderOf(list_.GetItemText(row, kNameColumn));
  if (!folder.IsEmpty()) pxaOpenWithProgram(folder);
}

void dwgfileview::OnListRightClick(Notification&) {
  CMenu menu;
  menu.LoadMenu(kMenu);
  // Submenu 1, counted from 0, is "列表" of the dialog's own menu; a menu put before it in kMenu
  // would change what a right click shows.
  menu.GetSubMenu(1)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, this);
}

void dwgfileview::OnColumnClick(Notification& n) {
  const int column = n.subItem;
  if (column < 0 || column >= kColumnCount) return;
  // Each column keeps its own direction: the first click turns 0 into 1 and sorts ascending, the
  // second sorts descending, and clicks on other columns do not reset it.
  sortOrder_[column] = sortOrder_[column] == 0 ? 1 : 0;
  // The key can live on the stack because the sort is over when SortItemsEx returns.
  SortKey key{&list_, column, sortOrder_[column] == 1};
  list_.SortItemsEx(&compareRows, reinterpret_cast<DWORD_PTR>(&key));
}

void dwgfileview::OnItemChanged(Notification& n) {
  // One click may raise several state changes; only the step from unselected to selected counts.
  const bool selected = (n.newState & LVIS_SELECTED) && !(n.oldState & LVIS_SELECTED);
  if (!selected || n.item < 0) return;
  const CString path = list_.GetItemText(n.item, kNameColumn);
  if (path.CompareNoCase(lastShown_) == 0) return;
  lastShown_ = path;
  SetDlgItemText(kStatus, path);
  currentFile_ = path;
  CString information;
  if (readTitleBlock(path, information)) SetDlgItemText(kInformation, information);
  showPreview();
}

// The preview stored in the current file: what its model space draws, references left unread.
void dwgfileview::showPreview() {
  // Must stay in scope until the preview is drawn, so it is declared before the call.
  AcDbXrefLoadingOff noReferences;
  pxaShowDrawingPreview(preview_, currentFile_);
}

}  // namespace object::file_browser
