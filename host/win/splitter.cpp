/*
 * Keeps a bar and the panes on its two sides fitted together inside a dialog. Binding comes first,
 * since attachPane looks the panes up in the bound parent. MoveBar then limits the position, moves
 * the bar and has RecalcLayout pull the panes to it.
 */
#include "host/win/splitter.h"

#include <algorithm>

#include "host/win/dialog.h"

BOOL CSplitterBar::BindWithControl(CWnd* parent, int id) {
  // Accepting only a CDialog here is what permits the static_cast in MoveBar and RecalcLayout.
  auto* dialog = dynamic_cast<CDialog*>(parent);
  CWnd* control = dialog ? dialog->GetDlgItem(id) : nullptr;
  if (!control || !control->m_hWnd) return FALSE;
  parent_ = parent;
  attach(control->m_hWnd);
  return TRUE;
}

void CSplitterBar::Unbind() {
  detach();
  parent_ = nullptr;
  before_.clear();
  after_.clear();
}

BOOL CSplitterBar::attachPane(int id, bool before) {
  auto* dialog = dynamic_cast<CDialog*>(parent_);
  // MoveBar and RecalcLayout use the looked-up pane without a null test, so only existing ids are
  // stored and a pane must stay in the dialog while attached.
  if (!dialog || !dialog->GetDlgItem(id)) return FALSE;
  (before ? before_ : after_).push_back(id);
  return TRUE;
}

namespace {

// The near and far edges of a rectangle across the bar.
int& nearEdge(CRect& r, bool vertical) { return vertical ? r.left : r.top; }
int& farEdge(CRect& r, bool vertical) { return vertical ? r.right : r.bottom; }

}  // namespace

BOOL CSplitterBar::MoveBar(int position) {
  if (!m_hWnd || !parent_) return FALSE;
  auto* dialog = static_cast<CDialog*>(parent_);
  CRect bar = m_hWnd->placement;
  const int thickness = farEdge(bar, vertical_) - nearEdge(bar, vertical_);
  // The room the panes leave: from the nearest pane start before to the farthest pane end after.
  int low = nearEdge(bar, vertical_), high = farEdge(bar, vertical_);
  for (int id : before_) {
    CRect r;
    dialog->GetDlgItem(id)->GetWindowRect(&r);
    low = std::min(low, nearEdge(r, vertical_));
  }
  for (int id : after_) {
    CRect r;
    dialog->GetDlgItem(id)->GetWindowRect(&r);
    high = std::max(high, farEdge(r, vertical_));
  }
  // With room from 0 to 300, a bar 4 thick and minimums 50 and 80, the range is 50 to 216; a
  // request for 250 becomes 216.
  const int lowest = low + minBefore_, highest = high - minAfter_ - thickness;
  // std::clamp needs ordered bounds; when the room is too small for both minimums, the side before
  // the bar keeps its own.
  position = lowest > highest ? lowest : std::clamp(position, lowest, highest);
  nearEdge(bar, vertical_) = position;
  farEdge(bar, vertical_) = position + thickness;
  MoveWindow(bar);
  RecalcLayout();
  return TRUE;
}

void CSplitterBar::RecalcLayout() {
  if (!m_hWnd || !parent_) return;
  auto* dialog = static_cast<CDialog*>(parent_);
  CRect bar = m_hWnd->placement;
  for (int id : before_) {
    CWnd* pane = dialog->GetDlgItem(id);
    CRect r;
    pane->GetWindowRect(&r);
    // Only the edge facing the bar moves; the pane's outer edge stays, so the pane grows or
    // shrinks.
    farEdge(r, vertical_) = nearEdge(bar, vertical_);
    pane->MoveWindow(r);
  }
  for (int id : after_) {
    CWnd* pane = dialog->GetDlgItem(id);
    CRect r;
    pane->GetWindowRect(&r);
    nearEdge(r, vertical_) = farEdge(bar, vertical_);
    pane->MoveWindow(r);
  }
}
