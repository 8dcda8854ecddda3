// The frame's control bars in the window. The window follows the frame: a bar that joins it is
// shown (as soon as it has a menu or buttons), and goes when it leaves; docking, floating,
// showing, hiding and dropping a menu down show as the frame says. What the person does with a
// bar goes back through the frame, so that modules see one state, window or none.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/gui/bar_view.h"

class PxaFrameBars {
 public:
  // showStatus shows the frame's status text.
  PxaFrameBars(QMainWindow& window, CFrameWnd& frame, std::function<void()> showStatus);
  ~PxaFrameBars();
  PxaFrameBars(const PxaFrameBars&) = delete;
  PxaFrameBars& operator=(const PxaFrameBars&) = delete;

  // Brings every bar's view up to date (commands change buttons without telling the frame).
  void sync();
  // What shows the bar of that title, or null.
  QWidget* widgetOf(const CString& title) const;
  // The popups the bars have dropped down, outermost first.
  std::vector<QMenu*> openMenus() const;

 private:
  void changed(CControlBar& bar, BarChange change);

  PxaBarHost host_;
  std::map<const CControlBar*, std::unique_ptr<PxaBarView>> views_;
};
