// A bar with a menu (the layer module's "Tavron"): a tool bar of its own line holding a menu bar
// of the bar's popups, or upright a column of title buttons dropping down the same popups. A chosen
// item goes to the bar, which sends its command to the command line; the item the pointer rests on
// shows its status prompt; a popup that the frame says is dropped down (MENUPICK of a popup) drops
// down here.
#pragma once

#include <array>
#include <vector>

#include "host/gui/bar_view.h"

class QAction;
class QMenuBar;
class QToolBar;

class PxaMenuBarView : public PxaBarView {
 public:
  PxaMenuBarView(PxaBarHost& host, CControlBar& bar);
  ~PxaMenuBarView() override;

  void sync() override;
  QWidget* widget() const override;
  std::vector<QMenu*> openMenus() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void fillPopup(QMenu& popup, const CMenu& menu);
  void place();
  void fitToOrientation();
  void showLivePopups();
  void dropDown();
  void chosen(const CMenu::Item& item);
  void hovered(const CMenu::Item& item);
  void closed();

  QToolBar* toolBar_;
  QMenuBar* menus_;
  QAction* menusShown_ = nullptr;  // the menu bar's place on the tool bar
  std::vector<QAction*> column_;   // the upright titles
  // The two titles (across and upright) of each popup of the bar, in the bar's order.
  std::vector<std::array<QAction*, 2>> popupTitles_;
  bool placed_ = false;
  std::vector<int> droppedPath_;  // what the frame had dropped down when last shown
};
