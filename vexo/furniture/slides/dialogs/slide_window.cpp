/*
 * Gathers slides from libraries and single files into one list, where they can be viewed, renamed,
 * deleted, exported and saved as a new library. m_slides holds the records, and each row of m_list
 * carries the index of its record, so commands go from row to record through SlideItemRecord. New
 * records are appended and deleting takes away only the row, which keeps the other rows' indices
 * valid. Export and save start from the rows, so a deleted slide reaches neither. A record holds
 * only where its slide lies, and the bytes are read from that source when needed.
 */
#include "vexo/furniture/slides/dialogs/slide_window.h"

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/ed/findfile.h"
#include "host/win/control_bars.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/folder_chooser.h"
#include "host/win/menu.h"
#include "host/win/message_box.h"
#include "host/win/window_size.h"
#include "plandb/helpers/failures.h"
#include "vexo/furniture/slides/dialogs/slide_items.h"
#include "vexo/furniture/slides/slide_library.h"
#include "vexo/furniture/utilities/browse_folder.h"

namespace vexo {
namespace {

// The preview frame's pixels where the window gives it no size of its own.
constexpr int kSlidePreviewWidth = 124;
constexpr int kSlidePreviewHeight = 132;
// The longest source path a record keeps.
constexpr int kSourcePathLimit = 254;

constexpr wchar_t kLibraryFilter[] = L"幻灯库文件(*.slb)|*.slb|所有文件(*.*)|*.*||";
constexpr wchar_t kSlideFilter[] = L"幻灯片文件(*.sld)|*.sld|所有文件(*.*)|*.*||";

// The options menu must stay second: OnRightClick takes it by its index, 1, as the list's context
// menu.
const MenuTemplate kSlideMenu{
    114,
    {{0,
      L"文件(&F)",
      {{CSlide::kOpenLibrary, L"打开幻灯库文件(&O)"},
       {CSlide::kSaveLibrary, L"幻灯库文件存盘(&S)"},
       {},
       {CSlide::kExit, L"退出(&X)"}}},
     {0,
      L"选项(&O)",
      {{CSlide::kAddLibrary, L"插入幻灯库(&A)"},
       {},
       {CSlide::kAddSlides, L"插入幻灯片(&B)"},
       {CSlide::kExport, L"幻灯片出库(&C)"},
       {},
       {CSlide::kDelete, L"删除幻灯片(&D)"},
       {},
       {CSlide::kSelectAll, L"全选(&A)"},
       {CSlide::kClear, L"清除(&C)"}}}}};

constexpr wchar_t kWindowCaption[] = L"幻灯片库管理";

// A slide file's name: its file name without the last extension, cut to 31 characters.
CString slideFileName(const CString& path) {
  CString name = fileNameOf(path);
  // Only the last dot counts: "wall.v2.sld" gives "wall.v2", and a name without a dot is kept
  // whole.
  const int dot = name.ReverseFind(L'.');
  if (dot >= 0) name = name.Left(dot);
  return name.Left(kSlideNameLimit);
}

}  // namespace

// Unlike the paving chooser's list, this one allows several selected rows, which export and delete
// work on, and editing of labels, which OnEndLabelEdit carries over to the record.
const DialogTemplate CSlide::kTemplate{
    129,
    kWindowCaption,
    {
        {kList, ControlKind::ListCtrl, L"",
         LVS_ICON | LVS_SORTASCENDING | LVS_EDITLABELS | LVS_AUTOARRANGE | LVS_SHOWSELALWAYS,
         {}, {LayoutHint::kNewRow, 32, 14}},
        {kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewColumn, 17, 6}},
        {kCaption, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 17, 3}},
    },
    &kSlideMenu};

BOOL CSlide::OnInitDialog() {
  if (CFrameWnd* frame = acedGetAcadFrame()) SetIcon(frame->GetIcon(FALSE), FALSE);
  {
    // Both controls are bound ahead of the base class's OnInitDialog because the lines below
    // already use them.
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kList, m_list);
    DDX_Control(&bind, kPreview, m_preview);
  }
  pxaInitSlideList(m_list, m_images, L"幻灯名", L"地址");
  CRect client;
  m_preview.GetClientRect(&client);
  // The preview is drawn to the frame's client height, so a frame without a size is given one
  // before any slide is shown.
  if (client.Width() == 0) pxaResizeClientArea(m_preview, kSlidePreviewWidth, kSlidePreviewHeight);
  return CDialog::OnInitDialog();
}

BOOL CSlide::DestroyWindow() {
  m_images.DeleteImageList();
  return CDialog::DestroyWindow();
}

const MessageMap& CSlide::GetMessageMap() const {
  static const MessageMap map = {
      onCommand(kOpenLibrary, &CSlide::OnOpenLibrary),
      onCommand(kSaveLibrary, &CSlide::OnSaveLibrary),
      onCommand(kExit, &CSlide::OnExit),
      onCommand(kAddLibrary, &CSlide::OnAddLibrary),
      onCommand(kAddSlides, &CSlide::OnAddSlides),
      onCommand(kExport, &CSlide::OnExport),
      onCommand(kDelete, &CSlide::OnDelete),
      onCommand(kSelectAll, &CSlide::OnSelectAll),
      onEvent(Event::ItemChanged, kList, &CSlide::OnItemChanged),
      onEvent(Event::EndLabelEdit, kList, &CSlide::OnEndLabelEdit),
      onEvent(Event::RightClick, kList, &CSlide::OnRightClick),
  };
  return map;
}

// The record must already be in m_slides, as the index is used without a check; callers append
// first and list afterwards.
int CSlide::AddSlideItem(int record) {
  return vexo::AddSlideItem(m_list, m_images, m_slides[std::size_t(record)], record);
}

void CSlide::ShowSlidePreview(int record) {
  // With several rows selected there is no single slide to show, so the caption and the last
  // preview stay as they are.
  if (m_slides.empty() || record < 0 || record >= int(m_slides.size()) ||
      m_list.GetSelectedCount() != 1)
    return;
  const SlideEntry& slide = m_slides[std::size_t(record)];
  CString caption;
  caption.Format(L"%s:\n(%d/%d)", slide.name.GetString(), record, m_list.GetItemCount());
  SetDlgItemText(kCaption, caption);
  PreviewSlide(m_preview, slide);
}

bool CSlide::loadLibrary(const CString& path, bool replacing) {
  // The library is read into a vector of its own, so a file that is refused changes neither the
  // rows nor the records.
  std::vector<SlideEntry> read;
  CString why;
  if (!LoadSlideLibrary(path, read, why)) {
    M_ReportFailureBox(L"无效的幻灯库文件!", why, kWindowCaption, MB_ICONERROR, this);
    return false;
  }
  // Rows and records are emptied together, since a row left behind would point into the new
  // library's records.
  if (replacing) {
    m_list.DeleteAllItems();
    m_slides.clear();
  }
  // Only the new records are listed: with 5 held and 3 read, rows are added for records 5, 6 and
  // 7. After a replacement the count starts at 0.
  const std::size_t first = m_slides.size();
  m_slides.insert(m_slides.end(), read.begin(), read.end());
  for (std::size_t record = first; record < m_slides.size(); ++record) AddSlideItem(int(record));
  return true;
}

bool CSlide::chooseLibrary(const CString& initialName, CString& path) {
  CFileDialog dialog(TRUE, L"slb", initialName,
                     OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, kLibraryFilter,
                     this);
  // On cancel the path is left as the caller passed it.
  if (dialog.DoModal() != IDOK) return false;
  path = dialog.GetPathName();
  return true;
}

void CSlide::OnOpenLibrary() {
  wchar_t found[MAX_PATH] = L"";
  // If the host finds acad.slb, the dialog opens with its full path; otherwise it offers just the
  // file name.
  const CString initial = acedFindFile(L"acad.slb", found) == RTNORM ? CString(found)
                                                                      : CString(L"acad.slb");
  CString path;
  // A library that is refused leaves the list as it was.
  if (chooseLibrary(initial, path)) loadLibrary(path, true);
}

void CSlide::OnAddLibrary() {
  CString path;
  if (chooseLibrary(CString(), path)) loadLibrary(path, false);
}

void CSlide::OnAddSlides() {
  CFileDialog dialog(TRUE, L"sld", nullptr,
                     OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER,
                     kSlideFilter, this);
  if (dialog.DoModal() != IDOK) return;
  std::vector<CString> paths;
  for (POSITION at = dialog.GetStartPosition(); at;) paths.push_back(dialog.GetNextPathName(at));
  for (const CString& path : paths) {
    // What is not a whole slide is refused by name and not listed.
    CString message;
    // An empty reason means that the file passed. Any problem skips this file only, and the rest
    // of the chosen ones are still tried.
    if (const CString why = SlideFileProblem(path, message); !why.IsEmpty()) {
      M_ReportFailureBox(message, why, kWindowCaption, MB_ICONERROR, this);
      continue;
    }
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) continue;
    const ULONGLONG size = file.GetLength();
    // The record keeps its length as a signed 32-bit number, so 0x7FFFFFFF is the largest size it
    // can hold. An empty file has no slide to list.
    if (size == 0 || size > 0x7FFFFFFF) continue;
    // A single slide file is its own source with offset 0 and its full size as length, so it is
    // read the same way as an entry inside a library.
    m_slides.push_back(
        {slideFileName(path), path.Left(kSourcePathLimit), 0, std::int32_t(size)});
    AddSlideItem(int(m_slides.size()) - 1);
  }
}

void CSlide::OnExport() {
  CString folder;
  if (!BrowseForFolder(L"请选择目录名:", folder)) return;
  // The target is made by plain joining of folder and name, so the folder must end in a separator.
  folder = withTrailingSeparator(folder);
  int written = 0;
  for (int row : SelectedSlideRows(m_list)) {
    const int record = SlideItemRecord(m_list, row);
    if (record < 0 || record >= int(m_slides.size())) continue;
    const SlideEntry& slide = m_slides[std::size_t(record)];
    // A file of the same name is replaced only when the planner says so.
    const CString target = folder + ExportedSlideName(slide.name);
    CString question;
    question.Format(L"%s 已存在。\n要替换它吗?", target.GetString());
    // A refused replacement skips this slide alone, and the loop goes on with the next selected
    // row.
    if (fileExists(target) &&
        MessageBox(question, kWindowCaption, MB_YESNO | MB_ICONWARNING) != IDYES)
      continue;
    written += ExportSlide(folder, slide.name, slide.source, slide.offset, slide.length);
  }
  // No closing message appears when nothing was written, for example when no row was selected or
  // every replacement was declined.
  if (written == 0) return;
  CString told;
  told.Format(L"已成功生成%d个文件。", written);
  MessageBox(told);
}

void CSlide::OnDelete() {
  if (m_list.GetItemCount() == 0) return;
  if (MessageBox(L"真的要删除所选幻灯片吗?", nullptr, MB_ICONWARNING | MB_YESNO) != IDYES) return;
  const std::vector<int> rows = SelectedSlideRows(m_list);
  // Rows are deleted from the last to the first, because each deletion moves the rows below it up.
  // With rows 1 and 3 selected, deleting 1 first would turn 3 into 2. The records stay in
  // m_slides, and the freed image positions are reused by the next slides added.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) m_list.DeleteItem(*row);
}

// Row -1 addresses all items of the list at once.
void CSlide::OnSelectAll() { m_list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED); }

void CSlide::OnSaveLibrary() {
  CFileDialog dialog(FALSE, L"slb", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                     kLibraryFilter, this);
  if (dialog.DoModal() != IDOK) return;
  const CString target = dialog.GetPathName();
  // The library gets the slides in the order of the rows. The pointers lead into m_slides, so
  // nothing may be appended to it until SaveSlideLibrary has returned.
  std::vector<const SlideEntry*> listed;
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    const int record = SlideItemRecord(m_list, row);
    if (record >= 0 && record < int(m_slides.size()))
      listed.push_back(&m_slides[std::size_t(record)]);
  }
  std::wstring why;
  if (SaveSlideLibrary(target, listed, &why)) {
    MessageBox(L"\n存盘完成。");
    return;
  }
  CString told;
  told.Format(L"幻灯库文件存盘失败!\n%s: %s", target.GetString(), why.c_str());
  MessageBox(told, nullptr, MB_ICONERROR);
}

void CSlide::OnItemChanged(Notification& n) {
  const int record = SlideItemRecord(m_list, n.item);
  // A repeated notification for the record already shown draws nothing again, which spares reading
  // the slide from its source.
  if (record < 0 || record == m_current) return;
  m_current = record;
  ShowSlidePreview(m_current);
}

void CSlide::OnEndLabelEdit(Notification& n) {
  // The answer starts as a refusal, so each early return leaves the old label in place. It turns
  // to acceptance only once the record has the new name, because export and save take the name
  // from the record and not from the label.
  n.result = FALSE;
  if (n.cancelled || n.text.IsEmpty() || n.text == m_list.GetItemText(n.item, 0)) return;
  const int record = SlideItemRecord(m_list, n.item);
  if (record < 0 || record >= int(m_slides.size())) return;
  m_slides[std::size_t(record)].name = n.text.Left(kSlideNameLimit);
  n.result = TRUE;
}

// The popup is loaded from the same template as the menu bar, so its commands have the same ids
// and reach the same handlers through this window's message map.
void CSlide::OnRightClick() {
  CMenu menu;
  menu.LoadMenu(kSlideMenu);
  if (CMenu* options = menu.GetSubMenu(1))
    options->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
}

}  // namespace vexo
