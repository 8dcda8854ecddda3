// What shows one of the frame's control bars in the window; it follows the bar and gives what
// the person does with it back to the bar. Kinds: a bar with a menu (menu_bar_view), a bar with
// buttons (button_bar_view). What a bar posts to the command line is taken by the session while
// it waits for input.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "host/win/control_bars.h"

class QMainWindow;
class QMenu;
class QWidget;

// What every view needs of the window.
struct PxaBarHost {
  QMainWindow& window;
  CFrameWnd& frame;
  // Shows the frame's status text in the window's status bar (empty: the status bar's own).
  std::function<void()> showStatus;
};

// Bars go only while commands run, never inside a view's own handlers, so a view may call its
// bar from them.
class PxaBarView : public QObject {
 public:
  PxaBarView(PxaBarHost& host, CControlBar& bar) : host_(host), bar_(bar) {}
  ~PxaBarView() override;

  // Shows the bar as it stands now.
  virtual void sync() = 0;
  virtual QWidget* widget() const = 0;
  // Its popups dropped down now, outermost first.
  virtual std::vector<QMenu*> openMenus() const { return {}; }

 protected:
  // Runs while the window follows the bar, so that what Qt reports meanwhile goes nowhere.
  template <class F>
  void applying(F&& f) {
    const bool outer = applying_;
    applying_ = true;
    f();
    applying_ = outer;
  }
  bool isApplying() const { return applying_; }
  // The person docked the widget in an area, or floated it (area 0): the frame learns it.
  void movedByPerson(int area, const QWidget& widget);

  PxaBarHost& host_;
  CControlBar& bar_;

 private:
  bool applying_ = false;
};

// A bar of this kind for the bar, or null when the bar has nothing to show yet (no menu, no
// buttons) or never will.
std::unique_ptr<PxaBarView> pxaMakeBarView(PxaBarHost& host, CControlBar& bar);

// The window's side of a frame side (CBRS_ALIGN_*): the Qt::ToolBarArea and Qt::DockWidgetArea
// values (they agree); 0 for floating.
int pxaAreaOfSide(DWORD side);
DWORD pxaSideOfArea(int area);
// The areas of several sides.
int pxaAreasOfSides(DWORD sides);
