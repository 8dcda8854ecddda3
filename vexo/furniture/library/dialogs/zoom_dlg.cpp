/*
 * Shows one library block enlarged in a preview control, drawn from a side database that the
 * window reads for itself and owns. Opening the window binds the controls, fills the style list,
 * then reads the library file and draws the block. The style list comes from the working drawing
 * instead, so picking a style looks it up there and applies it to the preview's view. Closing
 * empties the preview before the database goes.
 */
#include "vexo/furniture/library/dialogs/zoom_dlg.h"

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/win/data_exchange.h"
#include "host/win/window_size.h"
#include "plandb/helpers/registration.h"
#include "vexo/furniture/library/block_preview.h"
#include "vexo/furniture/library/visual_styles.h"

namespace vexo {
namespace {

constexpr double kZoomCameraHeight = 10000;
constexpr int kPreviewMargin = 6;

AcDbDatabase* workingDrawing() {
  return acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

const DialogTemplate CZoomDlg::kTemplate{
    117,
    L"图块放大显示",
    {{CZoomDlg::kStyleBox, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kNewRow}},
     {CZoomDlg::kPageUp, ControlKind::Button, L"上翻", WS_DISABLED, {}, {LayoutHint::kSameRow}},
     {CZoomDlg::kPageDown, ControlKind::Button, L"下翻", WS_DISABLED, {}, {LayoutHint::kSameRow}},
     {CZoomDlg::kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewRow}}},
    nullptr,
    WS_THICKFRAME};

CZoomDlg::CZoomDlg(const CString& libraryPath, const CString& blockName, CListCtrl* blocks,
                   int current, CWnd* parent)
    : CAcUiDialog(kTemplate, parent),
      m_path(libraryPath),
      m_block(blockName),
      m_blocks(blocks),
      m_current(current) {}

CZoomDlg::~CZoomDlg() = default;

BOOL CZoomDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // Finds the block's row by the text in column 0, ignoring case. With no list or no match, the
  // index given to the constructor stands.
  if (m_blocks)
    for (int i = 0; i < m_blocks->GetItemCount(); ++i)
      if (m_blocks->GetItemText(i, 0).CompareNoCase(m_block) == 0) {
        m_current = i;
        break;
      }
  {
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kStyleBox, m_styles);
  }
  // The control must be attached and initialised first, because fillStyles and the drawing below
  // both work through its view.
  m_preview.SubclassDlgItem(kPreview, this);
  m_preview.init(true);
  m_preview.SetFocus();
  fillStyles();
  if (!m_path.IsEmpty()) {
    // The database starts without default contents, as readDwgFile requires, and belongs to no
    // document. A failed read drops it, which makes ShowZoomBlock return at once.
    m_library = std::make_unique<AcDbDatabase>(false, true);
    if (m_library->readDwgFile(m_path.GetString()) != Acad::eOk)
      m_library.reset();
    else
      ShowZoomBlock();
  }
  m_preview.view()->setVisualStyle(kAcGsRealisticStyle);
  m_preview.view()->invalidate();
  m_preview.view()->update();
  return CAcUiDialog::OnInitDialog();
}

void CZoomDlg::fillStyles() {
  m_styles.ResetContent();
  m_styles.AddString(kDefaultStyle);
  m_styles.SetCurSel(0);
  const CString shown = VisualStyleDisplayName(workingDrawing(), m_preview.view()->visualStyle());
  for (const CString& name : VisualStyleDisplayNames(workingDrawing())) {
    const int index = m_styles.AddString(name);
    // Uses the index AddString returned. If no name matches the view's style, the default entry at
    // 0 stays selected.
    if (name == shown) m_styles.SetCurSel(index);
  }
}

void CZoomDlg::ShowZoomBlock() {
  if (!m_library || m_block.IsEmpty()) return;
  SetWindowText(CString(L"图块放大显示-\"") + m_block + L"\"");
  if (m_preview.view()) FitBlockInView(m_preview, m_library.get(), m_block, kZoomCameraHeight);
}

void CZoomDlg::OnStyleChange() {
  const int chosen = m_styles.GetCurSel();
  if (chosen < 0) return;
  CString text;
  m_styles.GetLBText(chosen, text);
  AcGsView* view = m_preview.view();
  if (text.CompareNoCase(kDefaultStyle) == 0) {
    view->setVisualStyle(kAcGsBasicStyle);
    view->invalidate();
    view->update();
    return;
  }
  const AcDbObjectId style = VisualStyleNamed(workingDrawing(), text);
  if (style.isNull()) return;
  view->setVisualStyle(style);
  view->invalidate();
  view->update();
}

LRESULT CZoomDlg::OnSize(WPARAM, LPARAM size) {
  // WM_SIZE can arrive before OnInitDialog has attached the preview.
  if (!m_preview.GetSafeHwnd()) return 0;
  const int width = LOWORD(size), height = HIWORD(size);
  CRect placed;
  m_preview.GetWindowRect(&placed);
  const int top = placed.top;
  // A client width of 400 gives left 6 and right 6 + 400 - 12 = 394, a margin of 6 on both sides.
  m_preview.MoveWindow(CRect{kPreviewMargin, top, kPreviewMargin + width - 2 * kPreviewMargin, height - kPreviewMargin});
  m_preview.view()->invalidate();
  m_preview.view()->update();
  return 0;
}

BOOL CZoomDlg::DestroyWindow() {
  // Erase comes before the reset because the preview shows a block of that database.
  if (m_preview.view()) m_preview.erase();
  m_library.reset();
  return CAcUiDialog::DestroyWindow();
}

const MessageMap& CZoomDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::SelChange, kStyleBox, &CZoomDlg::OnStyleChange),
      onMessage(WM_SIZE, &CZoomDlg::OnSize),
  };
  return map;
}

}  // namespace vexo
