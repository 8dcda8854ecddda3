/*
 * Keeps one view for each of the frame's bars that pxaMakeBarView can show, keyed by the bar's
 * address. The frame's watcher and sync() both end in changed(), which drops, updates or makes a
 * view. A bar that yields no view is tried again at its next change or sync.
 */
#include "host/gui/frame_bars.h"

#include <algorithm>

PxaFrameBars::PxaFrameBars(QMainWindow& window, CFrameWnd& frame, std::function<void()> showStatus)
    : host_{window, frame, std::move(showStatus)} {
  frame.setBarWatcher([this](CControlBar& bar, BarChange change) { changed(bar, change); });
  sync();
}

// The watcher captures this, so the frame must let go of it before the members are destroyed.
PxaFrameBars::~PxaFrameBars() { host_.frame.setBarWatcher(nullptr); }

void PxaFrameBars::changed(CControlBar& bar, BarChange change) {
  if (change == BarChange::kRemoved) {
    views_.erase(&bar);
    return;
  }
  auto found = views_.find(&bar);
  if (found != views_.end()) {
    found->second->sync();
  } else if (std::unique_ptr<PxaBarView> view = pxaMakeBarView(host_, bar)) {
    views_.emplace(&bar, std::move(view));
  }
}

void PxaFrameBars::sync() {
  const std::vector<CControlBar*>& bars = host_.frame.controlBars();
  // Only addresses are compared, so a bar the frame no longer lists is not touched.
  std::erase_if(views_, [&bars](const auto& entry) {
    return std::find(bars.begin(), bars.end(), entry.first) == bars.end();
  });
  for (CControlBar* bar : bars) changed(*bar, BarChange::kChanged);
}

QWidget* PxaFrameBars::widgetOf(const CString& title) const {
  for (const auto& [bar, view] : views_)
    if (bar->GetWindowText() == title) return view->widget();
  return nullptr;
}

std::vector<QMenu*> PxaFrameBars::openMenus() const {
  std::vector<QMenu*> open;
  for (const auto& [bar, view] : views_) {
    const std::vector<QMenu*> menus = view->openMenus();
    open.insert(open.end(), menus.begin(), menus.end());
  }
  return open;
}
