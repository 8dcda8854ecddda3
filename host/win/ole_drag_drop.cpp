#include "host/win/ole_drag_drop.h"

namespace {

ScopedDragAim* aim = nullptr;

}  // namespace

ScopedDragAim::ScopedDragAim(WindowState* window, CPoint point)
    : window_(window), point_(point), outer_(aim) {
  aim = this;
}

ScopedDragAim::~ScopedDragAim() { aim = outer_; }

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed) {
  if (!aim || aim->started_) return DROPEFFECT_NONE;
  aim->started_ = true;
  COleDropTarget* target = aim->window_ ? aim->window_->dropTarget : nullptr;
  if (!target) return DROPEFFECT_NONE;
  CWnd* window = target->window();
  COleDataObject data;
  target->OnDragEnter(window, &data, MK_LBUTTON, aim->point_);
  DROPEFFECT effect = target->OnDragOver(window, &data, MK_LBUTTON, aim->point_) & allowed;
  if (effect == DROPEFFECT_NONE) {
    target->OnDragLeave(window);
    return DROPEFFECT_NONE;
  }
  return target->OnDrop(window, &data, effect, aim->point_) ? effect : DROPEFFECT_NONE;
}

COleDropTarget::~COleDropTarget() { Revoke(); }

BOOL COleDropTarget::Register(CWnd* window) {
  if (!window || !window->m_hWnd || window->m_hWnd->dropTarget || state_) return FALSE;
  state_ = window->m_hWnd;
  state_->dropTarget = this;
  return TRUE;
}

void COleDropTarget::Revoke() {
  if (state_ && state_->dropTarget == this) state_->dropTarget = nullptr;
  state_ = nullptr;
}

CWnd* COleDropTarget::window() const { return state_ ? state_->object : nullptr; }

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
  return DROPEFFECT_NONE;
}
DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
  return DROPEFFECT_NONE;
}
void COleDropTarget::OnDragLeave(CWnd*) {}
BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
