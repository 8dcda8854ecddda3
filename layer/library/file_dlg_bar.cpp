/*
 * Keeps one dockable bar in the library memory: the command makes and docks it when there is none
 * and then shows it, and closing destroys the window before the object goes. The bar owns its
 * dialog from CreateControlBar to DestroyWindow and passes size changes on to it.
 */
#include "layer/library/file_dlg_bar.h"

#include "layer/library/library_memory.h"

namespace layer {

CMyDlgBar::CMyDlgBar() = default;
CMyDlgBar::~CMyDlgBar() = default;

BOOL CMyDlgBar::CreateControlBar() {
  dialog_ = std::make_unique<CTreeDlg>(this);
  if (!dialog_->Create(this)) {
    // Back to null, which the other methods take as having no dialog.
    dialog_.reset();
    return FALSE;
  }
  dialog_->MoveWindow(CRect(0, 0, 210, 420));
  return TRUE;
}

void CMyDlgBar::SizeChanged(const CRect& rect, BOOL) {
  if (!dialog_) return;
  // The top 20 units stay free, so a bar 420 high leaves 400 for the panes.
  dialog_->MoveWindow(CRect(0, 20, rect.Width(), rect.Height()));
  dialog_->LayoutPanes(rect.Width(), rect.Height() - 20);
}

BOOL CMyDlgBar::DestroyWindow() {
  if (dialog_) dialog_->DestroyWindow();
  dialog_.reset();
  return CAdUiDockControlBar::DestroyWindow();
}

CMyDlgBar* fileDlgBar() { return libraryMemory().fileBar.get(); }

void FileDlgBarCmd() {
  CFrameWnd* frame = acedGetAcadFrame();
  std::unique_ptr<CMyDlgBar>& bar = libraryMemory().fileBar;
  if (!bar) {
    auto made = std::make_unique<CMyDlgBar>();
    const CRect docked(0, 0, 180, 420);
    // The remembered pointer is still null here, so after a failed Create the next command tries
    // again.
    if (!made->Create(frame, L"MyFileViewBar", 0, WS_CHILD | WS_VISIBLE, docked)) return;
    made->SetWindowText(L"DWG文件库");
    made->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    frame->DockControlBar(made.get(), CBRS_ALIGN_LEFT, &docked);
    frame->focusCommandLine();
    bar = std::move(made);
  }
  frame->ShowControlBar(bar.get(), TRUE, TRUE);
}

void CloseFileDlgBar() {
  std::unique_ptr<CMyDlgBar>& bar = libraryMemory().fileBar;
  if (!bar) return;
  bar->DestroyWindow();
  bar.reset();
}

}  // namespace layer
