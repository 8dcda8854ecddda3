/*
 * Shows a bar's buttons as tool buttons in a scroll area inside a dock. sync() copies the bar's
 * state to the widgets with applying() in force, so dock signals raised meanwhile are not reported
 * as the person's. Clicks and context menu commands go to the bar and end in another sync(), since
 * they may change it. A resize of the content makes a dock bar lay its buttons out for the new
 * size, and relaidOut_ tells sync() to show them once more.
 */
#include "host/gui/button_bar_view.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "host/gui/menu_items.h"

namespace {

constexpr int kMargin = 5;             // around the buttons the bar lays out
constexpr int kButtonFontPixels = 12;  // the bar's font

}  // namespace

PxaButtonBarView::PxaButtonBarView(PxaBarHost& host, CControlBar& bar)
    : PxaBarView(host, bar),
      dock_(new QDockWidget(pxaText(bar.GetWindowText()))),
      scroll_(new QScrollArea),
      content_(new QWidget) {
  dock_->setObjectName(QStringLiteral("bar ") + dock_->windowTitle());
  dock_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dock_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { contextMenu(at); });
  connect(dock_, &QDockWidget::dockLocationChanged, this,
          [this](Qt::DockWidgetArea area) { movedByPerson(area, *dock_); });
  connect(dock_, &QDockWidget::topLevelChanged, this, [this](bool floating) {
    if (floating) movedByPerson(0, *dock_);
  });
  dock_->installEventFilter(this);
  content_->installEventFilter(this);
  QFont font = content_->font();
  font.setPixelSize(kButtonFontPixels);
  content_->setFont(font);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(content_);
  dock_->setWidget(scroll_);
  // Comes last because it needs the dock, the scroll area and the content already joined.
  sync();
}

// Deleting the dock takes the scroll area, the content and the buttons with it, as Qt children.
// Once added, the dock is also a child of the main window, so the view has to go before the window
// does.
PxaButtonBarView::~PxaButtonBarView() { delete dock_; }

QWidget* PxaButtonBarView::widget() const { return dock_; }

// Starts from nothing: the default faces match what a new tool button shows, so showButton() then
// sets just what differs. Each click handler keeps the index and not the bar's button, which
// clicked() looks up again.
void PxaButtonBarView::makeButtons(size_t count) {
  for (QToolButton* button : buttons_) delete button;
  buttons_.clear();
  faces_.assign(count, Face{});
  for (size_t i = 0; i < count; ++i) {
    auto* button = new QToolButton(content_);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize({16, 16});
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, i] { clicked(i); });
    buttons_.push_back(button);
  }
}

// Three rounds at most, so that a layout whose height keeps switching the scroll bar on and off
// cannot loop for ever.
void PxaButtonBarView::sync() {
  // A resize met while showing lays the buttons out again, and they are shown once more.
  for (int round = 0; round < 3; ++round) {
    relaidOut_ = false;
    applying([this] { show(); });
    if (!relaidOut_) break;
  }
}

void PxaButtonBarView::show() {
  const std::vector<CButtonST*> buttons = bar_.barButtons();
  // Buttons are matched by position; with an unchanged count the widgets stay and take on whatever
  // differs.
  if (buttons.size() != buttons_.size()) makeButtons(buttons.size());
  int right = 0, bottom = 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    showButton(i, *buttons[i]);
    // QRect::right() is left + width - 1, so a button at 5 with width 60 gives 64, and the 1 makes
    // it the true edge, 65.
    right = std::max(right, faces_[i].place.right() + 1);
    bottom = std::max(bottom, faces_[i].place.bottom() + 1);
  }
  // The scroll area resizes its content, and this minimum makes it scroll instead of squeezing the
  // buttons when the dock is short.
  content_->setMinimumSize(right + kMargin, bottom + kMargin);
  // The dock is as wide as the buttons, with room for the scroll bar when it is short.
  scroll_->setMinimumWidth(right + kMargin + scroll_->verticalScrollBar()->sizeHint().width());
  dock_->setAllowedAreas(Qt::DockWidgetAreas(pxaAreasOfSides(bar_.allowedSides())));
  place();
  dock_->setVisible(bar_.IsVisible());
}

void PxaButtonBarView::showButton(size_t index, CButtonST& button) {
  QToolButton* shown = buttons_[index];
  Face& face = faces_[index];
  const QString text = pxaText(button.GetWindowText());
  if (text != face.text) shown->setText(face.text = text);
  // Compared by name, so that an icon is made from the bitmap just when the name changes.
  if (button.bitmapName() != face.picture) {
    face.picture = button.bitmapName();
    shown->setIcon(pxaIconOf(button.bitmap().get()));
  }
  const QString tooltip = button.tooltipActive() ? pxaText(button.tooltip()) : QString();
  if (tooltip != face.tooltip) shown->setToolTip(face.tooltip = tooltip);
  if (bool(button.IsWindowEnabled()) != face.enabled)
    shown->setEnabled(face.enabled = button.IsWindowEnabled());
  CRect r;
  button.GetWindowRect(&r);
  const QRect place(r.left, r.top, r.Width(), r.Height());
  if (place != face.place) shown->setGeometry(face.place = place);
}

// Docked at the bar's side, beside the docks there; floating where the person left it.
void PxaButtonBarView::place() {
  const auto area = Qt::DockWidgetArea(pxaAreaOfSide(bar_.GetBarStyle()));
  if (area == 0) {  // a dock floats out of the window's side
    // A dock must belong to the window before it can float; the right side serves as its home the
    // first time.
    if (!placed_) host_.window.addDockWidget(Qt::RightDockWidgetArea, dock_);
    placed_ = true;
    dock_->setFloating(true);
    return;
  }
  // Adding a dock again where it already is would undo its arrangement among the other docks.
  if (placed_ && !dock_->isFloating() && host_.window.dockWidgetArea(dock_) == area) return;
  // The orientation is the direction in which docks follow each other: stacked at the top and
  // bottom, side by side at the left and right.
  const bool across = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
  host_.window.addDockWidget(area, dock_, across ? Qt::Vertical : Qt::Horizontal);
  dock_->setFloating(false);
  placed_ = true;
}

// Returns false throughout, so the widgets still get their events: after the bar has heard of a
// close, Qt goes on to close the dock.
bool PxaButtonBarView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dock_ && event->type() == QEvent::Close && !isApplying()) {
    bar_.OnUserClose();
  } else if (watched == content_ && event->type() == QEvent::Resize) {
    // The bar lays its buttons out again for the width it has now.
    if (auto* dockBar = dynamic_cast<CAdUiDockControlBar*>(&bar_)) {
      dockBar->resize({0, 0, content_->width(), content_->height()});
      relaidOut_ = true;
      // Inside sync() the flag is enough, as its loop goes round again; a resize from outside has
      // no such loop and starts one.
      if (!isApplying()) sync();
    }
  } else if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
    const auto at = std::find(buttons_.begin(), buttons_.end(), watched);
    if (at != buttons_.end())
      pointedAt(size_t(at - buttons_.begin()), event->type() == QEvent::Enter);
  }
  return false;
}

void PxaButtonBarView::clicked(size_t index) {
  const std::vector<CButtonST*> buttons = bar_.barButtons();
  // The bar may hold fewer buttons by now than when it was last shown.
  if (index >= buttons.size()) return;
  bar_.OnBarCommand(UINT(buttons[index]->GetDlgCtrlID()));
  sync();
}

// Leaving a button, or entering a disabled one, brings back the frame's usual text; showStatus()
// then carries it to the window.
void PxaButtonBarView::pointedAt(size_t index, bool entered) {
  const std::vector<CButtonST*> buttons = bar_.barButtons();
  if (entered && index < buttons.size() && buttons[index]->IsWindowEnabled())
    host_.frame.SetMessageText(buttons[index]->statusPrompt());
  else
    host_.frame.restoreStatusBar();
  host_.showStatus();
}

void PxaButtonBarView::contextMenu(const QPoint& at) {
  auto* dockBar = dynamic_cast<CAdUiDockControlBar*>(&bar_);
  if (!dockBar) return;
  CMenu menu;
  dockBar->contextMenu(menu);
  QMenu shown;
  // exec() returns after the menu has closed, so the local is still alive when the handler sets
  // it; 0 means that nothing was chosen.
  UINT chosen = 0;
  pxaFillMenu(shown, menu, [&chosen](const CMenu::Item& item) { chosen = item.id; });
  shown.exec(dock_->mapToGlobal(at));
  if (chosen == 0) return;
  dockBar->contextCommand(chosen);
  sync();
}
