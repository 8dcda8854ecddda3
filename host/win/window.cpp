/*
 * Keeps windows as plain records, so dialogs work without a real screen. A CWnd points at a
 * WindowState, and the state's object pointer leads back to the handle that answers for it; attach
 * and detach keep the two in step. Methods that need a window do nothing or give a default answer
 * without one. Client areas live apart in a map keyed by the state's address, which is filled on a
 * resize and cleared when the state is destroyed.
 */
#include "host/win/window.h"

#include <map>
#include <utility>

#include "host/ed/view.h"
#include "host/win/dialog.h"
#include "host/win/ole_drag_drop.h"
#include "host/win/window_size.h"

namespace {

// The client areas of the windows that were resized; the others have none (headless).
std::map<const WindowState*, CRect>& clientAreas() {
  static std::map<const WindowState*, CRect> areas;
  return areas;
}

}  // namespace

WindowState::~WindowState() {
  if (dropTarget) dropTarget->windowGone();
  // The key is an address, so an entry left behind could be taken for that of a later window at
  // the same place.
  clientAreas().erase(this);
}

void pxaResizeClientArea(CWnd& window, int width, int height) {
  WindowState* state = window.GetSafeHwnd();
  if (!state) return;
  clientAreas()[state] = CRect{0, 0, width, height};
  const CRect at = state->placement;
  // The top left corner stays and the window gets exactly the client size: placed at 10, 20 and
  // resized to 300 by 200, it ends at 310, 220.
  state->placement = CRect{at.left, at.top, at.left + width, at.top + height};
}

CWnd::~CWnd() { detach(); }

void CWnd::attach(WindowState* state) {
  detach();
  m_hWnd = state;
  if (state) state->object = this;
}

// Gives the window back to the dialog's own handle when this handle goes away first.
void CWnd::detach() {
  // Only the handle that the window currently answers gives it back. One that was replaced by a
  // later attach leaves the newer one alone.
  if (m_hWnd && m_hWnd->object == this)
    m_hWnd->object = m_hWnd->dialog ? m_hWnd->dialog->windowForState(m_hWnd) : nullptr;
  // If the dialog answers this very handle, the pointer is cleared, so the state never keeps a
  // handle that is going away.
  if (m_hWnd && m_hWnd->object == this) m_hWnd->object = nullptr;
  m_hWnd = nullptr;
}

void CWnd::SetWindowText(LPCTSTR text) {
  if (m_hWnd) m_hWnd->text = text;
}

CString CWnd::GetWindowText() const { return m_hWnd ? m_hWnd->text : CString(); }
int CWnd::GetWindowTextLength() const { return m_hWnd ? m_hWnd->text.GetLength() : 0; }

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!m_hWnd) return FALSE;
  BOOL wasDisabled = !m_hWnd->enabled;
  m_hWnd->enabled = enable != FALSE;
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->enabled; }

BOOL CWnd::ShowWindow(int show) {
  if (!m_hWnd) return FALSE;
  BOOL wasVisible = m_hWnd->visible;
  m_hWnd->visible = show != SW_HIDE;
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->visible; }

CWnd* CWnd::SetFocus() {
  if (!m_hWnd || !m_hWnd->dialog) return nullptr;
  CDialog* d = m_hWnd->dialog;
  CWnd* old = d->GetFocus();
  // A dialog is not one of its own controls, so for it the focus stays where it is and is only
  // reported.
  if (d != this) d->GotoDlgCtrl(this);
  return old;
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? m_hWnd->id : 0; }

CWnd* CWnd::GetParent() const {
  if (!m_hWnd || !m_hWnd->dialog) return nullptr;
  // The dialog's own window also names the dialog as its owner, so without this case it would be
  // its own parent.
  if (m_hWnd->dialog == this) return m_hWnd->dialog->GetParentWindow();
  return m_hWnd->dialog;
}

void CWnd::GetClientRect(CRect* rect) const {
  if (!rect) return;
  const auto area = m_hWnd ? clientAreas().find(m_hWnd) : clientAreas().end();
  *rect = area != clientAreas().end() ? area->second : CRect();
}
void CWnd::GetWindowRect(CRect* rect) const {
  if (rect) *rect = m_hWnd ? m_hWnd->placement : CRect();
}
void CWnd::MoveWindow(const CRect& rect, BOOL) {
  if (m_hWnd) m_hWnd->placement = rect;
}
HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return std::exchange(bigIcon ? bigIcon_ : smallIcon_, icon);
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  if (!m_hWnd) return;
  CRect around;
  if (alternateOwner) alternateOwner->GetWindowRect(&around);
  // The rectangle starts empty, so having no owner and having one that was never placed both lead
  // here.
  if (around.Width() <= 0 || around.Height() <= 0) {
    const PxaView& view = pxaCurrentView();
    around = CRect{0, 0, view.pixelWidth(), view.pixelHeight()};
  }
  const CRect& now = m_hWnd->placement;
  // In a view 1000 wide a window of 300 starts at 350. One wider than its surroundings starts to
  // the left of them.
  const int left = around.left + (around.Width() - now.Width()) / 2;
  const int top = around.top + (around.Height() - now.Height()) / 2;
  m_hWnd->placement = CRect{left, top, left + now.Width(), top + now.Height()};
}

ControlKind CWnd::kind() const { return m_hWnd ? m_hWnd->kind : ControlKind::Static; }
