/*
 * Runs the paving chooser, from filling its icon list to the close that tells the caller how
 * boundaries will be given. OnInitDialog reads the library into m_slides, lists the records that
 * pass the name test and selects the pattern the caller had set. Each row carries the index of its
 * record, so the list may sort its rows freely. A change of selection goes through OnItemChanged
 * to ShowSlidePreview, and all three buttons end in closeWith.
 */
#include "vexo/furniture/slides/dialogs/mk_hatch.h"

#include "host/win/control_bars.h"
#include "host/win/data_exchange.h"
#include "host/win/window_size.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/furniture/slides/dialogs/slide_items.h"
#include "vexo/furniture/slides/paving_patterns.h"
#include "vexo/furniture/slides/slide_library.h"

namespace vexo {
namespace {

// The preview frame's pixels where the window gives it no size of its own.
constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 142;

}  // namespace

const DialogTemplate CMkHatch::kTemplate{
    128,
    L"地面铺装",
    {
        {kList, ControlKind::ListCtrl, L"",
         LVS_ICON | LVS_SORTASCENDING | LVS_SINGLESEL | LVS_AUTOARRANGE | LVS_SHOWSELALWAYS,
         {}, {LayoutHint::kNewRow, 36, 14}},
        {kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewColumn, 21, 7}},
        {IDC_STATIC, ControlKind::GroupBox, L"", 0, {}, {LayoutHint::kNewRow}},
        {IDC_STATIC, ControlKind::Static, L"图案:", 0, {}, {LayoutHint::kNewRow}},
        {kPatternEdit, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"比例:", 0, {}, {LayoutHint::kNewRow}},
        {kScaleEdit, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"角度:", 0, {}, {LayoutHint::kNewRow}},
        {kAngleEdit, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
        {kPointButton, ControlKind::Button, L"点选", 0, {}, {LayoutHint::kNewRow}},
        {kSelectButton, ControlKind::Button, L"选物", 0, {}, {LayoutHint::kSameRow}},
        {kTraceButton, ControlKind::Button, L"描边", BS_DEFPUSHBUTTON, {}, {LayoutHint::kSameRow}},
    }};

BOOL CMkHatch::OnInitDialog() {
  if (CFrameWnd* frame = acedGetAcadFrame()) SetIcon(frame->GetIcon(FALSE), FALSE);
  {
    // The controls are bound here, not in DoDataExchange, because the list is set up and filled
    // before the base class runs its first data exchange.
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kList, m_list);
    DDX_Control(&bind, kPreview, m_preview);
  }
  pxaInitSlideList(m_list, m_images, L"图案名", L"备注");
  CRect client;
  m_preview.GetClientRect(&client);
  // PreviewSlide takes the bitmap's size from the frame's client height, so the frame needs its
  // size before selectRemembered draws the first preview.
  if (client.Width() == 0) pxaResizeClientArea(m_preview, kPreviewWidth, kPreviewHeight);

  const CString names = LoadPatternNames();
  CString folder;
  M_GetPxaSysDir(folder);
  LoadPatternSlides(folder + kPavingSlideLibrary, names);
  CDialog::OnInitDialog();
  selectRemembered();
  return TRUE;
}

BOOL CMkHatch::DestroyWindow() {
  m_images.DeleteImageList();
  return CDialog::DestroyWindow();
}

// Each range check directly follows the exchange of its own edit, as a failed check sends the user
// back to the edit exchanged last. Both ends of a range are allowed values.
void CMkHatch::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kScaleEdit, m_scale);
  DDV_MinMaxDouble(pDX, m_scale, 0, 100000);
  DDX_Text(pDX, kAngleEdit, m_angle);
  DDV_MinMaxDouble(pDX, m_angle, -10000, 10000);
}

// kSelectButton needs no entry: it is IDCANCEL, so its click arrives at OnCancel, which closes
// with kPavingSelect.
const MessageMap& CMkHatch::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::ItemChanged, kList, &CMkHatch::OnItemChanged),
      onClicked(kPointButton, &CMkHatch::OnPoint),
      onClicked(kTraceButton, &CMkHatch::OnTrace),
  };
  return map;
}

void CMkHatch::LoadPatternSlides(const CString& library, const CString& names) {
  const std::size_t first = m_slides.size();
  // The chooser opens all the same, without pictures, when its library is not whole.
  CString why;
  if (!LoadSlideLibrary(library, m_slides, why, kPavingNameLimit)) M_TellReason(why);
  const std::vector<SlideEntry> added(m_slides.begin() + std::ptrdiff_t(first), m_slides.end());
  // The indices count from the start of the added records, so the old size is put back on: with 10
  // records held before, index 2 is record 12.
  for (int index : PavingSlideIndices(added, names)) AddSlideItem(int(first) + index);
}

void CMkHatch::AddSlideItem(int record) {
  vexo::AddSlideItem(m_list, m_images, m_slides[std::size_t(record)], record);
}

void CMkHatch::ShowSlidePreview(int record) {
  if (record < 0 || record >= int(m_slides.size()) || m_list.GetSelectedCount() != 1) return;
  const SlideEntry& slide = m_slides[std::size_t(record)];
  SetDlgItemText(kPatternEdit, slide.name);
  PreviewSlide(m_preview, slide);
}

void CMkHatch::OnItemChanged(Notification& n) {
  if (n.item < 0 || n.item >= m_list.GetItemCount()) return;
  // The name is taken before the test for a repeated record, so m_pattern follows the selection
  // even when no new preview is needed.
  m_pattern = m_list.GetItemText(n.item, 0);
  const int record = SlideItemRecord(m_list, n.item);
  if (record == m_current) return;
  m_current = record;
  ShowSlidePreview(m_current);
}

// The mode indexes kButtons, so the array must keep the order of PavingMode: 0 ends with 3, 1 with
// 1072, 2 with IDCANCEL. None of these codes is negative, which mkhtch takes as a dialog that
// failed. A number that is refused keeps the window open for every button, Escape included.
void CMkHatch::closeWith(int mode) {
  m_mode = mode;
  if (!UpdateData(TRUE)) return;
  constexpr int kButtons[] = {kTraceButton, kPointButton, kSelectButton};
  EndDialog(kButtons[mode]);
}

void CMkHatch::selectRemembered() {
  if (m_list.GetItemCount() == 0) return;
  // Row 0 stands in when no label matches the remembered pattern; case is ignored in the
  // comparison.
  int chosen = 0;
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    if (m_list.GetItemText(row, 0).CompareNoCase(m_pattern) == 0) {
      chosen = row;
      break;
    }
  m_list.SetItemState(chosen, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  Notification changed(Event::ItemChanged, kList);
  changed.item = chosen;
  OnItemChanged(changed);
  // m_current starts at 0, so if the chosen row refers to record 0, OnItemChanged returns before
  // it draws anything. This call draws the preview in that case too.
  OnPaint();
}

}  // namespace vexo
