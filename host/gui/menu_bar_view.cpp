#include "host/gui/menu_bar_view.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "host/gui/menu_items.h"

namespace {

void collectOpen(QMenu* menu, std::vector<QMenu*>& open) {
  if (!menu || !menu->isVisible()) return;
  open.push_back(menu);
  for (QAction* action : menu->actions()) collectOpen(action->menu(), open);
}

// The first tool bar of an area other than this one: a menu bar goes on a line before it.
QToolBar* firstToolBarIn(QMainWindow& window, Qt::ToolBarArea area, const QToolBar* other) {
  for (QToolBar* bar : window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
    if (bar != other && window.toolBarArea(bar) == area) return bar;
  return nullptr;
}

}  // namespace

PxaMenuBarView::PxaMenuBarView(PxaBarHost& host, CControlBar& bar)
    : PxaBarView(host, bar), toolBar_(new QToolBar), menus_(new QMenuBar) {
  const QString title = pxaText(bar.GetWindowText());
  toolBar_->setWindowTitle(title);
  toolBar_->setObjectName(QStringLiteral("bar ") + title);
  menus_->setNativeMenuBar(false);
  build();
  toolBar_->installEventFilter(this);
  connect(toolBar_, &QToolBar::orientationChanged, this, [this] { fitToOrientation(); });
  connect(toolBar_, &QToolBar::topLevelChanged, this, [this](bool floating) {
    movedByPerson(floating ? 0 : host_.window.toolBarArea(toolBar_), *toolBar_);
  });
  sync();
}

PxaMenuBarView::~PxaMenuBarView() { delete toolBar_; }

QWidget* PxaMenuBarView::widget() const { return toolBar_; }

// Each title has two popups alike: the menu bar's and the upright title's.
void PxaMenuBarView::build() {
  for (const CMenu::Item& item : bar_.barMenu()->items()) {
    const QString text = pxaText(item.text);
    QAction* title = new QAction(text, toolBar_);
    if (item.popup) {
      QMenu* across = menus_->addMenu(text);
      fillPopup(*across, *item.popup);
      auto* popup = new QMenu(toolBar_);
      fillPopup(*popup, *item.popup);
      title->setMenu(popup);
      popupTitles_.push_back({across->menuAction(), title});
    } else {  // a command on the bar itself
      connect(menus_->addAction(text), &QAction::triggered, this, [this, &item] { chosen(item); });
      connect(title, &QAction::triggered, this, [this, &item] { chosen(item); });
    }
    toolBar_->addAction(title);
    if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(title)))
      button->setPopupMode(QToolButton::InstantPopup);
    column_.push_back(title);
  }
  menusShown_ = toolBar_->addWidget(menus_);
}

void PxaMenuBarView::fillPopup(QMenu& popup, const CMenu& menu) {
  pxaFillMenu(
      popup, menu, [this](const CMenu::Item& item) { chosen(item); },
      [this](const CMenu::Item& item) { hovered(item); });
  connect(&popup, &QMenu::aboutToHide, this, [this] { closed(); });
}

void PxaMenuBarView::sync() {
  applying([this] {
    toolBar_->setAllowedAreas(Qt::ToolBarAreas(pxaAreasOfSides(bar_.allowedSides())));
    place();
    toolBar_->setVisible(bar_.IsVisible());
    showLivePopups();
    dropDown();
  });
}

// A title whose popup has no live row is disabled, across and upright alike. The menu is asked
// anew each time: a bar being destroyed has none.
void PxaMenuBarView::showLivePopups() {
  const CMenu* menu = bar_.barMenu();
  if (!menu) return;
  size_t next = 0;
  for (const CMenu::Item& item : menu->items()) {
    if (!item.popup || next >= popupTitles_.size()) continue;
    const bool live = pxaMenuRuns(*item.popup);
    for (QAction* title : popupTitles_[next++]) title->setEnabled(live);
  }
}

// Docked at the bar's side, on a line of its own before the other tool bars there. Tool bars float
// by hand only: a bar floating in the frame stays where it is, or goes to the top at first.
void PxaMenuBarView::place() {
  auto area = Qt::ToolBarArea(pxaAreaOfSide(bar_.GetBarStyle()));
  if (area == 0 && !placed_) area = Qt::TopToolBarArea;
  if (area == 0 || (placed_ && host_.window.toolBarArea(toolBar_) == area)) return;
  QToolBar* before = placed_ ? nullptr : firstToolBarIn(host_.window, area, toolBar_);
  if (before) {
    host_.window.insertToolBar(before, toolBar_);
    host_.window.insertToolBarBreak(before);
  } else {
    host_.window.addToolBar(area, toolBar_);
  }
  placed_ = true;
  fitToOrientation();
}

// Across, the menu bar; upright, the titles one under another.
void PxaMenuBarView::fitToOrientation() {
  const bool across = toolBar_->orientation() == Qt::Horizontal;
  menusShown_->setVisible(across);
  for (QAction* title : column_) title->setVisible(!across);
}

void PxaMenuBarView::dropDown() {
  const std::vector<int> wanted =
      host_.frame.droppedMenuBar() == &bar_ ? host_.frame.droppedMenuPath() : std::vector<int>{};
  if (wanted == droppedPath_) return;
  droppedPath_ = wanted;
  for (QMenu* menu : openMenus()) menu->hide();
  if (wanted.empty() || !toolBar_->isVisible()) return;
  const size_t position = size_t(wanted.front());
  if (position >= column_.size() || !column_[position]->menu()) return;
  QMenu* menu = nullptr;
  if (menusShown_->isVisible()) {
    QAction* title = menus_->actions().value(int(position));
    menu = title->menu();
    menus_->setActiveAction(title);
  } else if (QWidget* button = toolBar_->widgetForAction(column_[position])) {
    menu = column_[position]->menu();
    menu->popup(button->mapToGlobal(QPoint(button->width(), 0)));
  }
  for (size_t i = 1; menu && i < wanted.size(); ++i) {
    QAction* item = menu->actions().value(wanted[i]);
    if (!item || !item->menu()) break;
    menu->setActiveAction(item);
    menu = item->menu();
  }
}

std::vector<QMenu*> PxaMenuBarView::openMenus() const {
  std::vector<QMenu*> open;
  for (QAction* action : menus_->actions()) collectOpen(action->menu(), open);
  for (QAction* title : column_) collectOpen(title->menu(), open);
  return open;
}

bool PxaMenuBarView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == toolBar_ && event->type() == QEvent::Move && !toolBar_->isFloating() && placed_)
    movedByPerson(host_.window.toolBarArea(toolBar_), *toolBar_);
  return false;
}

void PxaMenuBarView::chosen(const CMenu::Item& item) { bar_.OnBarCommand(item.id); }

void PxaMenuBarView::hovered(const CMenu::Item& item) {
  bar_.OnMenuSelect(item);
  host_.showStatus();
}

void PxaMenuBarView::closed() {
  host_.frame.restoreStatusBar();
  host_.showStatus();
  if (!isApplying() && host_.frame.droppedMenuBar() == &bar_) host_.frame.closeMenu();
}
