/*
 * Runs the picker from start-up to the chosen name. Initialisation binds the controls, reads the
 * pattern names, lists the library slides whose names are among them, and finally selects the name
 * the caller gave. A listed row carries its slide's index as text in column 1, and that number is
 * the link from a selected row back to m_slides, since the list sorts itself. A selection updates
 * m_patName and, for a new entry, the title and preview.
 */
#include "property/framework/hatch_picker/get_pat_name_dlg.h"

#include <cwchar>
#include <unordered_set>

#include "host/base/mapped_file.h"
#include "host/win/control_bars.h"
#include "host/win/data_exchange.h"
#include "host/win/slide_bitmap.h"
#include "host/win/window_size.h"
#include "plandb/helpers/pattern_names.h"
#include "plandb/helpers/registry_folders.h"

namespace property {
namespace {

// The preview frame's 121 × 121 dialog units in pixels at 9 pt 宋体 (6 × 12 pixel base units),
// where the window gives it no size of its own.
constexpr int kPatPreviewPixels = 182;

// Names compared without regard to letter case.
std::unordered_set<std::wstring> upperCasePatternNames(const std::vector<CString>& names) {
  std::unordered_set<std::wstring> set;
  for (CString name : names) {
    name.MakeUpper();
    set.insert(name.GetString());
  }
  return set;
}

}  // namespace

const DialogTemplate CGetPatNameDlg::kTemplate{
    IDD,
    L"选择填充图案",
    {
        {kPatternList, ControlKind::ListCtrl, L"",
         LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | LVS_AUTOARRANGE,
         {}, {LayoutHint::kNewRow, 42, 19}},
        {kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewColumn, 30, 15}},
        {IDC_STATIC, ControlKind::GroupBox, L"", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

BOOL CGetPatNameDlg::OnInitDialog() {
  if (CFrameWnd* frame = acedGetAcadFrame()) SetIcon(frame->GetIcon(FALSE), FALSE);
  {
    // The controls must be bound before anything below touches m_list or m_preview; the inner
    // block ends the exchange object as soon as that is done.
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kPatternList, m_list);
    DDX_Control(&bind, kPreview, m_preview);
  }
  CRect client;
  m_preview.GetClientRect(&client);
  if (client.Height() == 0) pxaResizeClientArea(m_preview, kPatPreviewPixels, kPatPreviewPixels);
  pxaInitSlideList(m_list, m_images, L"图案名", L"备注");
  setTitleName(m_patName);

  // Must come before the slides are loaded, because they are filtered by these names; with no
  // names, no slide is listed.
  plandb::ReadAcadPatNames(m_patNames);
  CString folder;
  if (M_GetPxaSysDir(folder)) LoadPatternSlides(folder + kPatSlideLibrary);
  CDialog::OnInitDialog();
  // No entry is -1, so the selection that follows asks for its preview even when it lands on entry
  // 0 or on the one shown in an earlier run.
  m_shown = -1;
  selectGivenName();
  return TRUE;
}

BOOL CGetPatNameDlg::DestroyWindow() {
  m_images.DeleteImageList();
  return CDialog::DestroyWindow();
}

const MessageMap& CGetPatNameDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::ItemChanged, kPatternList, &CGetPatNameDlg::OnItemChanged),
  };
  return map;
}

void CGetPatNameDlg::LoadPatternSlides(const CString& library) {
  PxaMappedFile file(library);
  // Entries are appended, so numbering goes on from the existing size: with 10 slides already
  // held, the new ones start at 10 and only those are listed here.
  const std::size_t first = m_slides.size();
  for (PatSlideEntry& entry : ReadPatSlideEntries(library, file.bytes()))
    m_slides.push_back(std::move(entry));
  const std::unordered_set<std::wstring> patterns = upperCasePatternNames(m_patNames);
  for (std::size_t entry = first; entry < m_slides.size(); ++entry) {
    // A copy, because MakeUpper changes the string in place and the list shows the slide's own
    // spelling.
    CString name = m_slides[entry].name;
    if (patterns.count(name.MakeUpper().GetString())) addPatternItem(int(entry), file.bytes());
  }
}

void CGetPatNameDlg::addPatternItem(int entry, std::string_view library) {
  const PatSlideEntry& slide = m_slides[std::size_t(entry)];
  const int position = m_list.GetItemCount();
  // A slide that does not draw leaves its item without a picture.
  int image = -1;
  if (std::unique_ptr<CDC> dc = RenderPatSlide(slide, library, kSlideIconSize)) {
    PxaIconImage icon{kSlideIconSize, kSlideIconSize, dc->picture().pixels};
    // A picture already at this index is replaced, otherwise one is appended. After a slide that
    // failed to draw, the appended index can be lower than position, so the item takes the result
    // of Add.
    image = position < m_images.GetImageCount() && m_images.Replace(position, &icon)
                ? position
                : m_images.Add(&icon);
  }
  // Sorting may put the item elsewhere than position, so the calls below use the returned row.
  const int row = m_list.InsertItem(position, slide.name, image);
  if (row < 0) return;
  m_list.SetItemData(row, DWORD_PTR(position));
  CString number;
  number.Format(L"%d", entry);
  m_list.SetItemText(row, 1, number);
}

// When no row matches, nothing is selected here and m_patName keeps the caller's name.
void CGetPatNameDlg::selectGivenName() {
  for (int row = 0; row < m_list.GetItemCount(); ++row) {
    if (m_list.GetItemText(row, 0).CompareNoCase(m_patName) != 0) continue;
    m_list.EnsureVisible(row, FALSE);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Notification selected(Event::ItemChanged, kPatternList);
    selected.item = row;
    selected.oldState = 0;
    selected.newState = LVIS_SELECTED | LVIS_FOCUSED;
    OnItemChanged(selected);
    return;
  }
}

void CGetPatNameDlg::OnItemChanged(Notification& n) {
  if (n.item < 0 || n.item >= m_list.GetItemCount()) return;
  m_patName = m_list.GetItemText(n.item, 0);
  const int entry = int(std::wcstol(m_list.GetItemText(n.item, 1).GetString(), nullptr, 10));
  if (entry == m_shown) return;
  m_shown = entry;
  ShowPreview(m_shown);
}

void CGetPatNameDlg::ShowPreview(int entry) {
  if (entry < 0 || entry >= int(m_slides.size()) || m_list.GetItemCount() == 0 ||
      m_list.GetSelectedCount() != 1)
    return;
  const PatSlideEntry& slide = m_slides[std::size_t(entry)];
  setTitleName(slide.name);
  CRect client;
  m_preview.GetClientRect(&client);
  if (std::unique_ptr<CDC> bitmap = RenderPatSlide(slide, client.Height()))
    pxaPaintSlidePreview(m_preview, *bitmap);
}

void CGetPatNameDlg::setTitleName(const CString& name) {
  SetWindowText(L"选择填充图案-\"" + name + L"\"");
}

}  // namespace property
