// Splitter bars on static controls: a bar bound to a dialog's static control, panes attached on
// its two sides, a minimum size for each side. Moving the bar (the user's drag, or the runner's
// "split" action) moves it as far as both sides keep their minimum and puts the panes against it.
#pragma once
#include <vector>

#include "host/win/window.h"

class CSplitterBar : public CWnd {
 public:
  // Makes the parent's control `id` the bar; FALSE when it has no such control.
  BOOL BindWithControl(CWnd* parent, int id);
  void Unbind();
  bool bound() const { return m_hWnd != nullptr; }
  // Moves the bar's near edge (left of a vertical bar, top of a horizontal one) to a position of
  // the parent, kept between the minimum sizes of the two sides; the panes follow. FALSE
  // unbound.
  BOOL MoveBar(int position);
  // Puts the panes against the bar where it stands.
  void RecalcLayout();

 protected:
  explicit CSplitterBar(bool vertical) : vertical_(vertical) {}
  BOOL attachPane(int id, bool before);
  void setMinimums(int before, int after) {
    minBefore_ = before;
    minAfter_ = after;
  }

 private:
  CWnd* parent_ = nullptr;
  bool vertical_;
  std::vector<int> before_, after_;  // panes left of (above) and right of (below) the bar
  int minBefore_ = 0, minAfter_ = 0;
};

// A vertical bar between panes on its left and on its right.
class CxSplitterWnd : public CSplitterBar {
 public:
  CxSplitterWnd() : CSplitterBar(true) {}
  BOOL AttachAsLeftPane(int id) { return attachPane(id, true); }
  BOOL AttachAsRightPane(int id) { return attachPane(id, false); }
  void SetMinWidth(int left, int right) { setMinimums(left, right); }
};

// A horizontal bar between panes above and below it.
class CySplitterWnd : public CSplitterBar {
 public:
  CySplitterWnd() : CSplitterBar(false) {}
  BOOL AttachAsAbovePane(int id) { return attachPane(id, true); }
  BOOL AttachAsBelowPane(int id) { return attachPane(id, false); }
  void SetMinHeight(int above, int below) { setMinimums(above, below); }
};
