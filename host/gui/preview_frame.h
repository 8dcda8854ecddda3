// The window of a picture frame: the picture its control shows and, for a graphics preview
// control, the mouse that orbits (left button), pans (middle button) and zooms (wheel) its view.
#pragma once

#include <QLabel>
#include <functional>

struct BasicState;
class CGsPreviewCtrl;

class PxaPreviewFrame : public QLabel {
 public:
  // `changed` runs after the mouse changed the view (the window shows the controls again).
  PxaPreviewFrame(BasicState& state, std::function<void()> changed);
  // Shows the preview's picture, or the frame's name when the control is no preview.
  void showPicture();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The preview control bound to the frame, null for a plain picture frame.
  CGsPreviewCtrl* preview() const;

  BasicState& state_;
  std::function<void()> changed_;
};
