// The map's window: paints the view's map through the host's renderer and hands the mouse to it.
#pragma once

#include <QImage>
#include <QWidget>

class CMapdeskView;

class MapWindow : public QWidget {
 public:
  MapWindow(CMapdeskView& view, QWidget* parent = nullptr);
  // The view, which may outlive the window, is told no more to repaint or show the menu.
  ~MapWindow() override;
  // The picture of the last paint.
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The view's button numbers: 1 left, 4 middle, 0 for the others.
  static int buttonNumber(Qt::MouseButton button);
  // The view's map drawn into the picture at the window's size.
  void drawMap();
  // Menu 211 at a screen position; its command goes to the view.
  void showMapMenu(const QPoint& globalAt);

  CMapdeskView& view_;
  QImage picture_;
  QPoint pressAt_;
  QPoint dragTo_;
  int dragButton_ = 1;
  bool dragging_ = false;
  // The view asked for the map to be drawn again since the picture was drawn.
  bool mapAsked_ = true;
};
