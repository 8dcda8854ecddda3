/*
 * Runs the library browser as a chain of choices: a group names a folder, the folder lists its
 * library drawings, the open library lists its blocks, and a single selected block feeds the
 * preview, the info text and the insert button. The chosen group, library and block are written to
 * the registry and read back when the dialog opens. Commands that change the library work on the
 * open m_drawing, and several end in ReloadLibrary, which reads the file again and reselects
 * m_block. The preview draws from that same database, so it has to be erased before the drawing
 * closes.
 */
#include "vexo/furniture/library/dialogs/vexo_dlg.h"

#include <cwchar>
#include <span>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/gi/block_icon.h"
#include "host/win/clipboard.h"
#include "host/win/control_bars.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "host/win/ole_drag_drop.h"
#include "host/win/window_size.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/common/module_resources.h"
#include "vexo/furniture/library/block_drag.h"
#include "vexo/furniture/library/block_from_selection.h"
#include "vexo/furniture/library/browser_layout.h"
#include "vexo/furniture/library/dialogs/item_dialogs.h"
#include "vexo/furniture/library/dialogs/zoom_dlg.h"
#include "vexo/furniture/library/library_folders.h"

namespace vexo {
namespace {

// The registry values that carry the last choices from one session to the next.
constexpr const wchar_t* kGroupValue = L"VexoPath";
constexpr const wchar_t* kLibraryValue = L"VexoDwg";
constexpr const wchar_t* kBlockValue = L"VexoBlock";
constexpr int kBlockImageSize = 32, kLibraryIconSize = 16;
constexpr int kImagesInitial = 1000, kImagesGrowth = 1000;
constexpr int kDefaultBlockIcon = 106;

// The menu items that need one selected block, greyed while none is.
constexpr UINT kBlockItems[] = {VexoDlg::kRenameBlocks, VexoDlg::kDeleteBlocks,
                                VexoDlg::kCopyBlocks, VexoDlg::kInsert, VexoDlg::kAddComment};
// The items greyed in the resource.
constexpr UINT kGreyedAtFirst[] = {VexoDlg::kRenameLibrary,  VexoDlg::kDeleteLibrary,
                                   VexoDlg::kImportDrawings, VexoDlg::kSearchDrawings,
                                   VexoDlg::kRenameBlocks,   VexoDlg::kDeleteBlocks,
                                   VexoDlg::kCopyBlocks,     VexoDlg::kPasteBlocks,
                                   VexoDlg::kInsert,         VexoDlg::kAddComment};

AcDbDatabase* currentDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

UINT enabledIf(bool on) { return on ? MF_ENABLED : MF_GRAYED; }

// The picture a block lists with: its icon, else the module's default block icon, else white.
PxaIconImage blockImage(const AcDbPreviewIcon& icon) {
  // Tries three sources in turn and returns the first that works, so each block gets a picture and
  // the list's image numbers stay in step with its items.
  AcGiIconPixels pixels;
  if (!icon.empty() && acgiReadBlockIcon(std::span(icon.data(), icon.size()), pixels))
    return {pixels.width, pixels.height, std::move(pixels.pixels)};
  CString file;
  file.Format(L"%s%d.png", moduleResourceFolder().GetString(), kDefaultBlockIcon);
  if (HICON loaded = pxaLoadIconFile(file)) {
    // The picture is copied before DestroyIcon, as the handle must not be read after that.
    PxaIconImage image = *loaded;
    DestroyIcon(loaded);
    return image;
  }
  return {kBlockImageSize, kBlockImageSize,
          std::vector<std::uint32_t>(kBlockImageSize * kBlockImageSize, 0xFFFFFFFF)};
}

// Selects the item (the others of the list lose their selection) and tells the dialog, as a
// user's pick would.
void selectItem(CDialog& dialog, CListCtrl& list, int item, bool hot) {
  // Item -1 stands for all items of a list control.
  list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  if (hot) list.SetHotItem(item);
  list.EnsureVisible(item, FALSE);
  // The handlers cope with being told twice: OnLibraryChanged skips the index it already holds,
  // and ShowBlockPreview skips the name it drew last.
  Notification n{Event::ItemChanged, list.GetDlgCtrlID()};
  n.item = item;
  n.newState = LVIS_SELECTED | LVIS_FOCUSED;
  dialog.notify(n);
}

// Null when there is no main frame, so the image list code tests the icon before adding it.
HICON mainWindowIcon() {
  CFrameWnd* frame = acedGetAcadFrame();
  return frame ? frame->GetIcon(FALSE) : nullptr;
}

}  // namespace

// The right-click handlers fetch the submenus by position, 0 for libraries and 1 for blocks, so
// their order matters. The view modes are written out one by one, and a new row in kViewModes
// needs an entry here as well.
const MenuTemplate VexoDlg::kMenu{
    108,
    {{0,
      L"图库管理&L",
      {{kNewLibrary, L"新建图库&N"},
       {kRenameLibrary, L"图库改名&R"},
       {kDeleteLibrary, L"删除图库&E"},
       {},
       {kSetReadOnly, L"只读设置&A"},
       {kClearReadOnly, L"只读取消&U"},
       {},
       {kZoom, L"放大显示&Z"},
       {0,
        L"视觉样式&T",
        {{kViewModes[0].command, kViewModes[0].caption},
         {kViewModes[1].command, kViewModes[1].caption},
         {kViewModes[2].command, kViewModes[2].caption},
         {kViewModes[3].command, kViewModes[3].caption},
         {kViewModes[4].command, kViewModes[4].caption},
         {kViewModes[5].command, kViewModes[5].caption}}}}},
     {0,
      L"图块管理&B",
      {{kAddBlock, L"添加新块&N"},
       {kImportBlocks, L"批量图块入库&B"},
       {kImportDrawings, L"批量DWG入库(&D)"},
       {kSearchDrawings, L"搜索DWG入库(&F)"},
       {},
       {kRenameBlocks, L"图块改名&R"},
       {kDeleteBlocks, L"删除图块&D"},
       {kCopyBlocks, L"图块复制&C"},
       {kPasteBlocks, L"图块粘贴&P"},
       {kInsert, L"插入图块&I"},
       {},
       {kSelectAll, L"全部选择&A"},
       {40014, L"全部清除&D"},
       {40015, L"选择&S"},
       {40016, L"清除&C"},
       {},
       {kSetFlag, L"添加标志&S"},
       {kClearFlag, L"清除标志&C"},
       {kAddComment, L"添加注解&A"},
       {kClearComment, L"清除注解&D"},
       {kAddLayer, L"添加图层名&L"},
       {kClearLayer, L"清除图层&U"},
       {},
       {kShowHidden, L"显示隐藏的图块"}}}}};

// Both lists sort by name, so a new item can land on another row than the one asked for, and code
// that fills columns must use the index InsertItem returns. Editable labels lead to the two
// label-edit handlers, and the thick frame makes the window sizable, which OnSize answers.
const DialogTemplate VexoDlg::kTemplate{
    101,
    L"图库管理",
    {{kGroups, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kNewRow}},
     {kLibraries, ControlKind::ListCtrl, L"",
      LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | LVS_EDITLABELS,
      {}, {LayoutHint::kNewRow, 30, 8}},
     {kHorizontalBar, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow}},
     {kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewRow}},
     {kVerticalBar, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewColumn}},
     {kBlocks, ControlKind::ListCtrl, L"",
      LVS_ICON | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | LVS_EDITLABELS |
          LVS_AUTOARRANGE,
      {}, {LayoutHint::kSameRow, 60, 16}},
     {kInfo, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow}},
     {kButtonFrame, ControlKind::GroupBox, L"", 0, {}, {LayoutHint::kSameRow}},
     {kInsert, ControlKind::Button, L"插入(&I)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kSameRow}},
     {IDCANCEL, ControlKind::Button, L"关闭(&C)", 0, {}, {LayoutHint::kSameRow}}},
    &VexoDlg::kMenu,
    WS_THICKFRAME};

// These names are a starting point: OnInitDialog replaces them with the registry's values where it
// finds any.
VexoDlg::VexoDlg(const CString& library, const CString& block, CWnd* parent)
    : CAcUiDialog(kTemplate, parent), m_library(library), m_block(block) {}

VexoDlg::~VexoDlg() = default;

BOOL VexoDlg::OnInitDialog() {
  SetIcon(mainWindowIcon(), FALSE);
  {
    // The lists are attached here, ahead of the base class's OnInitDialog, because the code below
    // already fills them.
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kGroups, m_groups);
    DDX_Control(&bind, kLibraries, m_libraries);
    DDX_Control(&bind, kBlocks, m_blocks);
  }
  m_previewCtrl.SubclassDlgItem(kPreview, this);
  m_previewCtrl.init(true);
  m_previewCtrl.SetFocus();
  m_menu.LoadMenu(kMenu);
  // Nothing is selected yet; updateMenu and setBlockItemsEnabled switch items on as choices are
  // made.
  for (UINT item : kGreyedAtFirst) m_menu.EnableMenuItem(item, MF_GRAYED);
  m_blockImages.Create(kBlockImageSize, kBlockImageSize, ILC_COLOR8, kImagesInitial, kImagesGrowth);
  m_libraryImages.Create(kLibraryIconSize, kLibraryIconSize, ILC_COLOR32 | ILC_MASK,
                         kImagesInitial, kImagesGrowth);
  if (HICON icon = mainWindowIcon()) m_libraryImages.Add(icon);
  m_blocks.SetImageList(&m_blockImages, LVSIL_NORMAL);
  m_libraries.SetImageList(&m_libraryImages, LVSIL_SMALL);
  m_libraries.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
  m_libraries.DeleteAllItems();
  m_blocks.DeleteAllItems();
  // DeleteColumn fails once no column is left, which ends each loop.
  while (m_libraries.DeleteColumn(0)) {}
  while (m_blocks.DeleteColumn(0)) {}
  // Column widths follow the font: with a digit 6 pixels wide, 20 digits plus 15 make 135 pixels
  // and 10 digits make 75.
  const int w = m_libraries.GetStringWidth(L"1");
  m_libraries.InsertColumn(0, L"图库名称", LVCFMT_LEFT, 20 * w + 15);
  m_libraries.InsertColumn(1, L"属性", LVCFMT_LEFT, 10 * w + 15);
  m_blocks.InsertColumn(0, L"图块名称", LVCFMT_LEFT, 10 * w + 15);
  m_blocks.InsertColumn(1, L"标志", LVCFMT_LEFT, 20 * w + 15);
  m_blocks.InsertColumn(2, L"图层", LVCFMT_LEFT, 20 * w + 15);
  m_blocks.InsertColumn(3, L"注释", LVCFMT_LEFT, 20 * w + 15);

  // Without a library root the lists stay empty, and the constructor's names and the initial view
  // mode stand.
  if (M_GetPxaLibDir(m_root) && !m_root.IsEmpty()) {
    CString remembered;
    M_GetPxaReg(kGroupValue, remembered);
    for (const CString& group : ListLibraryGroups(m_root)) {
      const int index = m_groups.AddString(group);
      if (!remembered.IsEmpty() && group.CompareNoCase(remembered) == 0) {
        // Selecting by code sends no close-up notification, so the folder is set and listed here
        // instead of in OnGroupCloseUp.
        m_groups.SetCurSel(index);
        m_groupFolder = GroupFolderPath(m_root, group);
        ListLibraryDrawings();
      }
    }
    CString value;
    if (M_GetPxaReg(kLibraryValue, value)) m_library = value;
    if (M_GetPxaReg(kBlockValue, value)) m_block = value;
    // Text without digits reads as 0, the default mode, and a number outside the table is refused
    // by ApplyViewMode.
    if (M_GetPxaReg(kViewModeValue, value)) m_viewMode = int(std::wcstol(value.GetString(), nullptr, 10));
  }
  bindSplitters();
  // Nothing is stored, since the mode has just been read.
  ApplyViewMode(m_previewCtrl, currentDrawing(), m_viewMode, false);
  CAcUiDialog::OnInitDialog();

  int found = -1;
  for (int i = 0; i < m_libraries.GetItemCount() && found < 0; ++i)
    if (m_libraries.GetItemText(i, 0).CompareNoCase(m_library) == 0) found = i;
  // Selecting the library runs OnLibraryChanged, which opens the file, fills the block list and
  // selects the remembered block.
  if (found >= 0) selectItem(*this, m_libraries, found, false);
  // That selection ended in updateMenu, which disabled the button, so it is enabled again
  // afterwards.
  GetDlgItem(kInsert)->EnableWindow(found >= 0);
  // Does nothing when the selection above has already drawn this block.
  m_shown.ShowBlockPreview(m_previewCtrl, m_drawing.database(), m_block);
  return TRUE;
}

// Ties the two bars to the controls they resize. The horizontal bar is itself a left pane of the
// vertical one, so it keeps the width of its column when that is dragged.
void VexoDlg::bindSplitters() {
  m_xBar.BindWithControl(this, kVerticalBar);
  for (int pane : {kGroups, kLibraries, kPreview, kHorizontalBar}) m_xBar.AttachAsLeftPane(pane);
  for (int pane : {kBlocks, kInfo}) m_xBar.AttachAsRightPane(pane);
  m_xBar.SetMinWidth(50, 50);
  m_yBar.BindWithControl(this, kHorizontalBar);
  m_yBar.AttachAsAbovePane(kLibraries);
  m_yBar.AttachAsBelowPane(kPreview);
  m_yBar.SetMinHeight(30, 30);
  CRect blocks, preview;
  m_blocks.GetWindowRect(&blocks);
  m_previewCtrl.GetWindowRect(&preview);
  // Panes without a width give the bars no place to go, and the bars then stay where the template
  // put them.
  if (blocks.Width() > 0 && preview.Width() > 0) {
    GetDlgItem(kVerticalBar)
        ->MoveWindow(CRect{blocks.left - 2, blocks.top, blocks.left, preview.bottom});
    GetDlgItem(kHorizontalBar)
        ->MoveWindow(CRect{preview.left, preview.top - 2, preview.right, preview.top});
  }
}

BOOL VexoDlg::DestroyWindow() {
  m_blockImages.DeleteImageList();
  m_libraryImages.DeleteImageList();
  // The library closes while the preview is still attached, because closeLibrary erases the view
  // first. Detaching comes after that.
  closeLibrary();
  m_xBar.Unbind();
  m_yBar.Unbind();
  m_previewCtrl.detach();
  M_LoadOrSaveBlockView(1, 0);
  return CAcUiDialog::DestroyWindow();
}

CString VexoDlg::libraryPath() const { return LibraryFilePath(m_groupFolder, m_library); }

// Keeps m_library and m_block, so libraryPath() still names the file that was open. The erase
// comes first because the view shows a block of the database being closed.
void VexoDlg::closeLibrary() {
  if (m_previewCtrl.view()) m_previewCtrl.erase();
  m_drawing.close();
}

void VexoDlg::addLibraryItem(const CString& name, const wchar_t* state) {
  // Each item shows its own copy of the main window's icon, its image index its item index.
  const int count = m_libraries.GetItemCount();
  // With 3 items in the list, images are added until there are 4, so the new item's image 3
  // exists.
  if (HICON icon = mainWindowIcon())
    while (m_libraryImages.GetImageCount() <= count) m_libraryImages.Add(icon);
  // The sorted list may place the item elsewhere, so the state goes to the returned row and not to
  // count.
  const int item = m_libraries.InsertItem(count, name, count);
  m_libraries.SetItemText(item, 1, state);
}

void VexoDlg::ListLibraryDrawings() {
  m_libraries.DeleteAllItems();
  m_blocks.DeleteAllItems();
  // Forgets the old row number, so that picking the same row in the newly listed folder loads its
  // library.
  m_libraryIndex = -1;
  for (const LibraryFile& file : ListLibraries(m_groupFolder))
    addLibraryItem(file.name, file.state());
}

// Images are numbered by order of insertion, not by row. The image list is reused and never
// shrinks here: after a library of 50 blocks, one of 60 replaces 50 images and adds 10.
void VexoDlg::fillBlocks() {
  m_blocks.DeleteAllItems();
  for (const LibraryItem& item : ListLibraryItems(m_drawing.database(), m_showHidden)) {
    const int index = m_blocks.GetItemCount();
    PxaIconImage image = blockImage(item.icon);
    if (index < m_blockImages.GetImageCount())
      m_blockImages.Replace(index, &image);
    else
      m_blockImages.Add(&image);
    // The item keeps its image number wherever sorting puts it, while the texts below need the
    // actual row.
    const int row = m_blocks.InsertItem(index, item.name, index);
    m_blocks.SetItemText(row, 1, item.description.flag);
    m_blocks.SetItemText(row, 2, item.description.layer);
    m_blocks.SetItemText(row, 3, item.description.comment);
  }
}

void VexoDlg::ReloadLibrary() {
  // The preview lets go of the open drawing before it closes.
  if (m_previewCtrl.view()) m_previewCtrl.erase();
  if (!m_drawing.open(libraryPath())) {
    AfxMessageBox(L"图库读取失败: " + m_drawing.openError(), MB_OK | MB_ICONWARNING);
    return;
  }
  // The erase above emptied the view, so the same block must count as new or it would not be drawn
  // again.
  m_shown.forget();
  fillBlocks();
  // Reselecting goes through OnBlockChanged, which refreshes the flag, layer, comment, preview and
  // info. When the block is no longer listed, nothing is selected.
  for (int i = 0; i < m_blocks.GetItemCount(); ++i)
    if (m_blocks.GetItemText(i, 0).CompareNoCase(m_block) == 0) {
      selectItem(*this, m_blocks, i, true);
      break;
    }
}

// The names come in list order, and the result is empty when nothing is selected.
std::vector<CString> VexoDlg::selectedBlocks() const {
  std::vector<CString> names;
  POSITION pos = m_blocks.GetFirstSelectedItemPosition();
  while (pos) names.push_back(m_blocks.GetItemText(m_blocks.GetNextSelectedItem(pos), 0));
  return names;
}

// Pasting depends on what has been copied and not on the selection, so it is set apart from the
// other items.
void VexoDlg::setBlockItemsEnabled(bool enabled) {
  for (UINT item : kBlockItems) m_menu.EnableMenuItem(item, enabledIf(enabled));
  m_menu.EnableMenuItem(kPasteBlocks, enabledIf(!m_clipboard.library.IsEmpty()));
  GetDlgItem(kInsert)->EnableWindow(enabled);
}

void VexoDlg::updateMenu() {
  const bool chosen = m_libraries.GetSelectedCount() > 0;
  m_menu.EnableMenuItem(kRenameLibrary, enabledIf(chosen));
  m_menu.EnableMenuItem(kDeleteLibrary, enabledIf(chosen));
  // A change in the library list leaves the block commands off until OnBlockChanged reports a
  // single selected block.
  setBlockItemsEnabled(false);
}

// Prints the members as they stand, so OnBlockChanged sets all four before calling it.
void VexoDlg::showInfo() {
  CString info;
  info.Format(L"块名:%s\r\n标志:%s\r\n图层:%s\r\n注释:%s", m_block.GetString(), m_flag.GetString(),
              m_layer.GetString(), m_comment.GetString());
  SetDlgItemText(kInfo, info);
}

void VexoDlg::OnGroupCloseUp() {
  const int chosen = m_groups.GetCurSel();
  if (chosen < 0 || m_root.IsEmpty()) return;
  CString group;
  m_groups.GetLBText(chosen, group);
  M_SetPxaReg(kGroupValue, group);
  m_groupFolder = GroupFolderPath(m_root, group);
  // Both names belong to the former group and would otherwise be looked for in the new folder.
  m_library.Empty();
  m_block.Empty();
  ListLibraryDrawings();
}

// A change of selection is reported for the item losing it as well as for the one gaining it. The
// state test drops the first kind, and the index test keeps a repeated report from loading the
// library again.
void VexoDlg::OnLibraryChanged(Notification& n) {
  if ((m_libraries.GetItemState(n.item, LVIS_SELECTED) & LVIS_SELECTED) &&
      n.item != m_libraryIndex) {
    m_libraryIndex = n.item;
    m_library = m_libraries.GetItemText(n.item, 0);
    M_SetPxaReg(kLibraryValue, m_library);
    ReloadLibrary();
  }
  updateMenu();
}

void VexoDlg::OnBlockChanged(Notification& n) {
  // Kept even when the handler returns early, because OnZoom starts from the item that changed
  // last.
  m_lastChanged = n.item;
  // Details are shown for a single selected block. With several selected, or when the report
  // concerns the item just deselected, the former block's details stay.
  if (m_blocks.GetSelectedCount() != 1) return;
  POSITION pos = m_blocks.GetFirstSelectedItemPosition();
  if (m_blocks.GetNextSelectedItem(pos) != n.item) return;
  m_block = m_blocks.GetItemText(n.item, 0);
  m_flag = m_blocks.GetItemText(n.item, 1);
  m_layer = m_blocks.GetItemText(n.item, 2);
  m_comment = m_blocks.GetItemText(n.item, 3);
  M_SetPxaReg(kBlockValue, m_block);
  m_shown.ShowBlockPreview(m_previewCtrl, m_drawing.database(), m_block);
  setBlockItemsEnabled(true);
  showInfo();
}

void VexoDlg::OnLibraryRightClick() {
  CMenu* popup = m_menu.GetSubMenu(0);
  const bool chosen = m_libraries.GetSelectedCount() > 0;
  popup->EnableMenuItem(kRenameLibrary, enabledIf(chosen));
  popup->EnableMenuItem(kDeleteLibrary, enabledIf(chosen));
  popup->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
}

void VexoDlg::OnBlockRightClick() {
  CMenu* popup = m_menu.GetSubMenu(1);
  const bool chosen = m_blocks.GetSelectedCount() > 0;
  // Unlike the menu bar state set by OnBlockChanged, several selected blocks also enable these
  // items.
  for (UINT item : kBlockItems) popup->EnableMenuItem(item, enabledIf(chosen));
  popup->EnableMenuItem(kPasteBlocks, enabledIf(m_clipboard.count() > 0));
  popup->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
}

void VexoDlg::OnBlockDblClick(Notification& n) {
  // A double click beside the items reports index -1.
  if (!m_blocks.GetSafeHwnd() || n.item < 0) return;
  m_block = m_blocks.GetItemText(n.item, 0);
  OnInsert();
}

// The dialog ends with IDOK even when the block could not be brought over, so the caller has to
// ask readyToInsert() before inserting. The copy is made here because the library closes with the
// window.
void VexoDlg::OnInsert() {
  m_readyToInsert = false;
  if (m_drawing.isOpen() && !m_block.IsEmpty())
    m_readyToInsert = BringBlockIntoDrawing(m_drawing, m_block, currentDrawing());
  EndDialog(IDOK);
}

void VexoDlg::OnLibraryLabelEdit(Notification& n) {
  const CString old = m_libraries.GetItemText(n.item, 0);
  if (n.cancelled || n.text.IsEmpty() || n.text == old) return;
  // The file being renamed may be the one that is open, so the library is closed first.
  closeLibrary();
  if (RenameLibraryFile(m_groupFolder, old, n.text)) {
    m_libraries.SetItemText(n.item, 0, n.text);
    // TRUE makes the list accept the typed text; without it the old label comes back.
    n.result = TRUE;
  }
}

void VexoDlg::OnBlockLabelEdit(Notification& n) {
  const CString old = m_blocks.GetItemText(n.item, 0);
  // The comparison minds letter case, so changing only the case counts as a rename.
  if (n.cancelled || n.text.IsEmpty() || n.text == old) return;
  if (RenameLibraryBlock(m_drawing, old, n.text)) {
    m_blocks.SetItemText(n.item, 0, n.text);
    n.result = TRUE;
  }
}

void VexoDlg::OnBlockBeginDrag(Notification& n) {
  if (n.item < 0) return;
  HGLOBAL block = MakeBlockDragData(m_blocks.GetItemText(n.item, 0));
  if (!block) return;
  COleDataSource source;
  // The data source takes over the memory handle, so it is not freed here. DoDragDrop returns when
  // the drag has ended, which lets the source live on the stack.
  source.CacheGlobalData(CF_TEXT, block);
  source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_LINK);
}

LRESULT VexoDlg::OnSize(WPARAM, LPARAM size) {
  CWnd* insert = GetDlgItem(kInsert);
  CWnd* close = GetDlgItem(IDCANCEL);
  CWnd* frame = GetDlgItem(kButtonFrame);
  // WM_SIZE can arrive while the window is still being built, before its controls exist.
  if (!insert || !close || !frame || !m_previewCtrl.GetSafeHwnd()) return 0;
  CRect group, frameRect, button;
  m_groups.GetWindowRect(&group);
  frame->GetWindowRect(&frameRect);
  insert->GetWindowRect(&button);
  // The values follow the field order of BrowserLayoutInput. Sizes are read from the live
  // controls, and only their positions change for the frame and buttons.
  const BrowserLayout layout =
      LayOutBrowser({LOWORD(size), HIWORD(size), group.Height(), frameRect.Width(),
                     frameRect.Height(), button.Width(), button.Height()});
  m_groups.MoveWindow(layout.groupBox);
  m_libraries.MoveWindow(layout.libraries);
  m_previewCtrl.MoveWindow(layout.preview);
  GetDlgItem(kVerticalBar)->MoveWindow(layout.verticalBar);
  GetDlgItem(kHorizontalBar)->MoveWindow(layout.horizontalBar);
  frame->MoveWindow(layout.frame);
  GetDlgItem(kInfo)->MoveWindow(layout.info);
  m_blocks.MoveWindow(layout.blocks);
  insert->MoveWindow(layout.insert);
  close->MoveWindow(layout.close);
  if (m_previewCtrl.view()) {
    m_previewCtrl.view()->invalidate();
    m_previewCtrl.view()->update();
  }
  return 0;
}

void VexoDlg::OnNewLibrary() {
  CString name;
  if (m_groupFolder.IsEmpty() || !CreateNewLibrary(m_groupFolder, name)) return;
  // Adds one row with the name CreateNewLibrary filled in, so the folder is not listed again and
  // the current selection stays.
  addLibraryItem(name, kFullAccessState);
}

// Only opens the label for editing; the file is renamed in OnLibraryLabelEdit.
void VexoDlg::OnRenameLibrary() {
  if (m_libraryIndex >= 0) m_libraries.EditLabel(m_libraryIndex);
}

void VexoDlg::OnDeleteLibrary() {
  if (AfxMessageBox(L"真的要删除该图库吗?", MB_YESNO | MB_ICONWARNING) != IDYES) return;
  // Runs from the last row up, because deleting row 4 moves row 5 into its place, and row 5 has
  // been visited by then.
  for (int item = m_libraries.GetItemCount() - 1; item >= 0; --item) {
    if (!(m_libraries.GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    closeLibrary();
    if (DeleteLibraryFile(m_groupFolder, m_libraries.GetItemText(item, 0)))
      m_libraries.DeleteItem(item);
  }
}

void VexoDlg::setReadOnly(bool readOnly) {
  if (m_library.IsEmpty() || !SetLibraryReadOnly(m_groupFolder, m_library, readOnly)) return;
  for (int i = 0; i < m_libraries.GetItemCount(); ++i)
    if (m_libraries.GetItemText(i, 0) == m_library)
      m_libraries.SetItemText(i, 1, readOnly ? kReadOnlyState : kFullAccessState);
}

void VexoDlg::OnZoom() {
  int current = m_lastChanged;
  {
    // Declared before the dialog and therefore destroyed after it, so the resources stay in force
    // for the dialog's whole life.
    CModuleResourceScope resources;
    CZoomDlg zoom(libraryPath(), m_block, &m_blocks, current, this);
    zoom.DoModal();
    current = zoom.currentIndex();
  }
  m_blocks.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  // The zoom window may end on another block. Selecting it through selectItem brings the preview
  // and info along, and the range test covers an index of -1.
  if (current >= 0 && current < m_blocks.GetItemCount()) selectItem(*this, m_blocks, current, true);
}

// One handler serves the six menu items and finds the mode by command id. This time the mode is
// stored for the next session.
void VexoDlg::OnViewMode(Notification& n) {
  for (const ViewModeRow& row : kViewModes)
    if (int(row.command) == n.id) {
      m_viewMode = row.mode;
      ApplyViewMode(m_previewCtrl, currentDrawing(), m_viewMode, true);
    }
}

void VexoDlg::OnAddBlock() {
  if (!m_drawing.isOpen()) {
    AfxMessageBox(m_drawing.openError().IsEmpty()
                      ? CString(L"无法添加新块: 没有打开的图库")
                      : L"无法添加新块: 图库读取失败: " + m_drawing.openError(),
                  MB_OK | MB_ICONWARNING);
    return;
  }
  // The prompts need the editor, so the dialog steps aside for them. The result is held until
  // CompleteEditorCommand has run, which brings the dialog back after a cancel too.
  BeginEditorCommand();
  const bool stored = CreateBlockFromSelection(m_drawing);
  CompleteEditorCommand();
  if (stored) ReloadLibrary();
}

void VexoDlg::OnImportBlocks() {
  if (m_library.IsEmpty() || !m_drawing.isOpen()) return;
  if (ImportDrawingBlocks(m_drawing, currentDrawing())) ReloadLibrary();
}

void VexoDlg::OnRenameBlocks() {
  CString base;
  {
    CModuleResourceScope resources;
    RenName dialog(this);
    if (dialog.DoModal() != IDOK) return;
    // The text is copied out because the dialog ends with this scope.
    base = dialog.m_name;
  }
  if (RenameSelectedBlocks(m_drawing, selectedBlocks(), base)) ReloadLibrary();
}

void VexoDlg::OnDeleteBlocks() {
  if (AfxMessageBox(L"真的要删除该图块吗?", MB_YESNO | MB_ICONWARNING) != IDYES) return;
  // Only rows whose blocks were really erased are removed, so the list needs no reload.
  const std::vector<CString> erased = DeleteLibraryBlocks(m_drawing, selectedBlocks());
  for (const CString& name : erased)
    for (int i = m_blocks.GetItemCount() - 1; i >= 0; --i)
      if (m_blocks.GetItemText(i, 0) == name) m_blocks.DeleteItem(i);
}

// Copies names and not blocks: pasting passes the source library's path along with them. Names
// beyond kMostNames are dropped.
void VexoDlg::OnCopyBlocks() {
  m_clipboard.library = m_library;
  m_clipboard.names = selectedBlocks();
  if (m_clipboard.count() > BlockLibraryClipboard::kMostNames)
    m_clipboard.names.resize(BlockLibraryClipboard::kMostNames);
  m_menu.EnableMenuItem(kPasteBlocks, enabledIf(!m_clipboard.library.IsEmpty()));
}

void VexoDlg::OnPasteBlocks() {
  if (m_clipboard.library.IsEmpty() || !m_drawing.isOpen()) return;
  if (PasteLibraryBlocks(m_drawing, LibraryFilePath(m_groupFolder, m_clipboard.library),
                         m_clipboard.names))
    ReloadLibrary();
}

void VexoDlg::OnSelectAll() {
  // One notification stands for the whole change. With several blocks OnBlockChanged returns early
  // and the shown details stay, with a single block it is treated as a normal pick, and with an
  // empty list the index is -1 and the count test stops it.
  m_blocks.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
  Notification n{Event::ItemChanged, kBlocks};
  n.item = m_blocks.GetItemCount() - 1;
  n.newState = LVIS_SELECTED;
  notify(n);
}

// Writes one field of every selected block. The reload then selects m_block alone, however many
// blocks were changed.
void VexoDlg::setField(DescriptionField field, const CString& value) {
  if (m_block.IsEmpty() || !m_drawing.isOpen()) return;
  if (SetBlockDescriptionField(m_drawing, selectedBlocks(), field, value)) ReloadLibrary();
}

void VexoDlg::OnSetFlag() {
  CString flag;
  {
    CModuleResourceScope resources;
    CBlockTag dialog(this);
    if (dialog.DoModal() != IDOK) return;
    // The number is stored as decimal text, the form in which the list's flag column shows it.
    flag.Format(L"%d", dialog.flag());
  }
  setField(kFlagField, flag);
}

void VexoDlg::OnAddComment() {
  CString text;
  {
    CModuleResourceScope resources;
    comment dialog(this);
    // Starts from the comment of the block shown last, so it can be edited rather than typed
    // again.
    dialog.m_comment = m_comment;
    if (dialog.DoModal() != IDOK) return;
    text = dialog.m_comment;
  }
  setField(kCommentField, text);
}

void VexoDlg::OnAddLayer() {
  CString layer;
  {
    CModuleResourceScope resources;
    AddLayer dialog(this);
    dialog.m_layer = m_layer;
    if (dialog.DoModal() != IDOK) return;
    layer = dialog.m_layer;
  }
  setField(kLayerField, layer);
}

void VexoDlg::OnShowHidden() {
  // Kept in the dialog, so later reloads list the hidden blocks too.
  m_showHidden = true;
  ReloadLibrary();
}

const MessageMap& VexoDlg::GetMessageMap() const {
  // Built once, on first use. kInsert is bound twice because the button and the menu item share
  // the id but arrive as different events.
  static const MessageMap map = [] {
    MessageMap rows = {
        onEvent(Event::CloseUp, kGroups, &VexoDlg::OnGroupCloseUp),
        onEvent(Event::ItemChanged, kLibraries, &VexoDlg::OnLibraryChanged),
        onEvent(Event::ItemChanged, kBlocks, &VexoDlg::OnBlockChanged),
        onEvent(Event::RightClick, kLibraries, &VexoDlg::OnLibraryRightClick),
        onEvent(Event::RightClick, kBlocks, &VexoDlg::OnBlockRightClick),
        onEvent(Event::DblClick, kBlocks, &VexoDlg::OnBlockDblClick),
        onEvent(Event::EndLabelEdit, kLibraries, &VexoDlg::OnLibraryLabelEdit),
        onEvent(Event::EndLabelEdit, kBlocks, &VexoDlg::OnBlockLabelEdit),
        onEvent(Event::BeginDrag, kBlocks, &VexoDlg::OnBlockBeginDrag),
        onClicked(kInsert, &VexoDlg::OnInsert),
        onCommand(kInsert, &VexoDlg::OnInsert),
        onMessage(WM_SIZE, &VexoDlg::OnSize),
        onCommand(kNewLibrary, &VexoDlg::OnNewLibrary),
        onCommand(kRenameLibrary, &VexoDlg::OnRenameLibrary),
        onCommand(kDeleteLibrary, &VexoDlg::OnDeleteLibrary),
        onCommand(kSetReadOnly, &VexoDlg::OnSetReadOnly),
        onCommand(kClearReadOnly, &VexoDlg::OnClearReadOnly),
        onCommand(kZoom, &VexoDlg::OnZoom),
        onCommand(kAddBlock, &VexoDlg::OnAddBlock),
        onCommand(kImportBlocks, &VexoDlg::OnImportBlocks),
        onCommand(kRenameBlocks, &VexoDlg::OnRenameBlocks),
        onCommand(kDeleteBlocks, &VexoDlg::OnDeleteBlocks),
        onCommand(kCopyBlocks, &VexoDlg::OnCopyBlocks),
        onCommand(kPasteBlocks, &VexoDlg::OnPasteBlocks),
        onCommand(kSelectAll, &VexoDlg::OnSelectAll),
        onCommand(kSetFlag, &VexoDlg::OnSetFlag),
        onCommand(kClearFlag, &VexoDlg::OnClearFlag),
        onCommand(kAddComment, &VexoDlg::OnAddComment),
        onCommand(kClearComment, &VexoDlg::OnClearComment),
        onCommand(kAddLayer, &VexoDlg::OnAddLayer),
        onCommand(kClearLayer, &VexoDlg::OnClearLayer),
        onCommand(kShowHidden, &VexoDlg::OnShowHidden),
    };
    // The view modes take their rows from kViewModes, so the ids match the ones OnViewMode
    // searches.
    for (const ViewModeRow& row : kViewModes)
      rows.push_back(onEvent(Event::Command, int(row.command), &VexoDlg::OnViewMode));
    return rows;
  }();
  return map;
}

}  // namespace vexo
