/*
 * Plays a drag from a data source to a drop target as plain calls. A ScopedDragAim says where the
 * drag ends; DoDragDrop() reads it through a file-wide pointer and calls the handlers of the
 * target registered on that window. Target and window point at each other, so Register() and
 * Revoke() keep both sides in step.
 */
#include "host/win/ole_drag_drop.h"

#include <cstring>

namespace {

ScopedDragAim* aim = nullptr;

}  // namespace

ScopedDragAim::ScopedDragAim(WindowState* window, CPoint point)
    : window_(window), point_(point), outer_(aim) {
  // Aims nest: the newest one counts and its end puts the outer one back, so they must end in
  // reverse order.
  aim = this;
}

ScopedDragAim::~ScopedDragAim() { aim = outer_; }

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed) {
  if (!aim || aim->started_) return DROPEFFECT_NONE;
  // Set before the target is looked up, so a drag that finds no target still counts as started,
  // and a second DoDragDrop() under the same aim does nothing.
  aim->started_ = true;
  COleDropTarget* target = aim->window_ ? aim->window_->dropTarget : nullptr;
  if (!target) return DROPEFFECT_NONE;
  CWnd* window = target->window();
  COleDataObject data(this);
  target->OnDragEnter(window, &data, MK_LBUTTON, aim->point_);
  // The answer of OnDragEnter() is ignored; what OnDragOver() returns, cut down to the allowed
  // effects, decides. Copy and move (3) with just move (2) allowed gives 2.
  DROPEFFECT effect = target->OnDragOver(window, &data, MK_LBUTTON, aim->point_) & allowed;
  if (effect == DROPEFFECT_NONE) {
    target->OnDragLeave(window);
    return DROPEFFECT_NONE;
  }
  return target->OnDrop(window, &data, effect, aim->point_) ? effect : DROPEFFECT_NONE;
}

COleDataSource::~COleDataSource() {
  for (auto& [format, block] : cache_) GlobalFree(block);
}

void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL block) {
  HGLOBAL& slot = cache_[format];
  // Caching the same block again must not free it, since the slot goes on holding it.
  if (slot && slot != block) GlobalFree(slot);
  slot = block;
}

HGLOBAL COleDataSource::cached(CLIPFORMAT format) const {
  const auto found = cache_.find(format);
  return found == cache_.end() ? nullptr : found->second;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format) const {
  return source_ && source_->cached(format);
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT format) const {
  HGLOBAL from = source_ ? source_->cached(format) : nullptr;
  if (!from) return nullptr;
  const std::size_t size = GlobalSize(from);
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!copy) return nullptr;
  std::memcpy(GlobalLock(copy), GlobalLock(from), size);
  GlobalUnlock(from);
  GlobalUnlock(copy);
  return copy;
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
