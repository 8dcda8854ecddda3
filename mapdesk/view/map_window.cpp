/*
 * Shows the view's map in a Qt widget and turns mouse events into calls of the view. The view asks
 * for a redraw or the menu through two callbacks set in the constructor; a redraw request only
 * marks the picture stale, and the next paint renders it. A left or middle press starts a drag,
 * moves stretch a dashed box over the kept picture, and the release hands both end points to the
 * view, which tells a click from a drag.
 */
#include "mapdesk/view/map_window.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/view/mapdesk_view.h"

namespace {

Qt::CursorShape cursorOf(int pointer) {
  struct Row {
    int pointer;
    Qt::CursorShape shape;
  };
  static constexpr Row kCursors[] = {
      {kPointerArrow, Qt::ArrowCursor},     {kPointerCrosshair, Qt::CrossCursor},
      {kPointerZoomIn, Qt::CrossCursor},    {kPointerZoomOut, Qt::CrossCursor},
      {kPointerPan, Qt::OpenHandCursor},    {kPointerIdentify, Qt::WhatsThisCursor},
      {kPointerPencil, Qt::CrossCursor},
  };
  for (const Row& row : kCursors)
    if (row.pointer == pointer) return row.shape;
  return Qt::ArrowCursor;
}

}  // namespace

MapWindow::MapWindow(CMapdeskView& view, QWidget* parent) : QWidget(parent), view_(view) {
  // Moves must arrive with no button held too, since the view shows the position under the mouse
  // from them.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(1, 1);
  view_.setRepaint([this] {
    mapAsked_ = true;
    setCursor(cursorOf(view_.m_nPointer));
    update();
  });
  view_.setMapMenu([this](int x, int y) { showMapMenu(mapToGlobal(QPoint(x, y))); });
}

MapWindow::~MapWindow() {
  // Both callbacks hold this window's address; the view tests them before calling, so empty ones
  // do nothing.
  view_.setRepaint(nullptr);
  view_.setMapMenu(nullptr);
}

void MapWindow::paintEvent(QPaintEvent*) {
  // While a drag moves its rubber band, the map is drawn again only when the view asks for it.
  if (!dragging_ || mapAsked_ || picture_.size() != size()) drawMap();
  {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    if (dragging_) {
      painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
      painter.drawRect(QRect(pressAt_, dragTo_).normalized());
    }
  }
  view_.OnAfterDraw();
}

void MapWindow::drawMap() {
  mapAsked_ = false;
  std::vector<std::uint32_t> pixels;
  view_.m_map.setWindowSize(width(), height());
  // When rendering fails or gives the wrong number of pixels, the previous picture stays and is
  // painted again.
  if (view_.m_map.renderPixels(pixels) == Acad::eOk &&
      pixels.size() == std::size_t(width()) * height()) {
    // The QImage built here only points into pixels, which ends with this call; copy() gives the
    // picture its own memory.
    picture_ = QImage(reinterpret_cast<const uchar*>(pixels.data()), width(), height(),
                      QImage::Format_ARGB32)
                   .copy();
  }
}

void MapWindow::resizeEvent(QResizeEvent*) { view_.OnSize(width(), height()); }

int MapWindow::buttonNumber(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return 1;
  if (button == Qt::MiddleButton) return 4;
  return 0;
}

void MapWindow::mousePressEvent(QMouseEvent* event) {
  const int button = buttonNumber(event->button());
  if (button == 0) return;
  pressAt_ = dragTo_ = event->position().toPoint();
  dragButton_ = button;
  dragging_ = true;
}

void MapWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // Qt sends this in place of the second press, so dragging_ stays false and the release that
  // follows adds no further click.
  view_.OnMouseDoubleClick(at.x(), at.y());
}

void MapWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  view_.OnMouseMove(at.x(), at.y());
  if (!dragging_) return;
  dragTo_ = at;
  update();
}

void MapWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || buttonNumber(event->button()) != dragButton_) return;
  dragging_ = false;
  const QPoint at = event->position().toPoint();
  view_.OnMouseDrag(pressAt_.x(), pressAt_.y(), at.x(), at.y(), dragButton_);
  update();
}

void MapWindow::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint at = mapFromGlobal(event->globalPos());
  // Goes through the view as its button 2, which calls back to showMapMenu for the same pixel.
  view_.OnMapMouseDown(2, 0, at.x(), at.y(), 0, 0);
}

void MapWindow::showMapMenu(const QPoint& globalAt) {
  QMenu menu(this);
  for (const MenuRow& row : mapMenuRows()) {
    if (row.id == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromWCharArray(row.text));
    action->setData(row.id);
  }
  QAction* chosen = menu.exec(globalAt);
  // exec waits for the choice and returns null when the menu is closed without one.
  if (chosen) view_.OnCommand(chosen->data().toInt());
}
