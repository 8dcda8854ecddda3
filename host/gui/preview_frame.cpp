/*
 * Shows a preview control's picture in a label and hands the mouse to that control. The control is
 * looked up from the state anew at each call, and without one the events go on to QLabel. Moves
 * and wheel turns also run changed_; presses and releases do not.
 */
#include "host/gui/preview_frame.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include "host/plot/gs_preview.h"
#include "host/win/controls_basic.h"

namespace {

CPoint pixel(const QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  return {at.x(), at.y()};
}

}  // namespace

PxaPreviewFrame::PxaPreviewFrame(BasicState& state, std::function<void()> changed)
    : state_(state), changed_(std::move(changed)) {
  setFrameShape(QFrame::Box);
  setMinimumSize(96, 64);
  setAlignment(Qt::AlignCenter);
  // Without tracking, moves arrive only while a button is held, so the control sees them as part
  // of a drag.
  setMouseTracking(false);
}

CGsPreviewCtrl* PxaPreviewFrame::preview() const {
  return dynamic_cast<CGsPreviewCtrl*>(state_.object);
}

void PxaPreviewFrame::showPicture() {
  CGsPreviewCtrl* control = preview();
  const AcGiPicture* picture =
      control && control->view() && state_.picture ? &control->view()->picture() : nullptr;
  if (!picture || picture->pixels.empty()) {
    setPixmap(QPixmap());
    setText(QString::fromWCharArray(state_.pictureName.GetString()));
    return;
  }
  // The QImage only borrows the view's pixels, in rows without padding: a width of 100 means 400
  // bytes a row. copy() detaches the shown picture from that buffer.
  const QImage image(reinterpret_cast<const uchar*>(picture->pixels.data()), int(picture->width),
                     int(picture->height), QImage::Format_ARGB32);
  setPixmap(QPixmap::fromImage(image.copy()));
  setToolTip(QString::fromWCharArray(state_.pictureName.GetString()));
}

void PxaPreviewFrame::mousePressEvent(QMouseEvent* event) {
  CGsPreviewCtrl* control = preview();
  if (!control) return QLabel::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) control->OnLButtonDown(pixel(event));
  if (event->button() == Qt::MiddleButton) control->OnMButtonDown(pixel(event));
}

void PxaPreviewFrame::mouseMoveEvent(QMouseEvent* event) {
  CGsPreviewCtrl* control = preview();
  if (!control) return QLabel::mouseMoveEvent(event);
  control->OnMouseMove(pixel(event));
  if (changed_) changed_();
}

void PxaPreviewFrame::mouseReleaseEvent(QMouseEvent* event) {
  CGsPreviewCtrl* control = preview();
  if (!control) return QLabel::mouseReleaseEvent(event);
  // The control is not told which button went up, so any release ends the drag, even while another
  // button is still held.
  control->OnButtonUp();
}

void PxaPreviewFrame::wheelEvent(QWheelEvent* event) {
  CGsPreviewCtrl* control = preview();
  if (!control) return QLabel::wheelEvent(event);
  // Qt gives the turn in eighths of a degree, 120 for a usual wheel notch, negative when turned
  // towards the user.
  control->OnMouseWheel(event->angleDelta().y());
  if (changed_) changed_();
}
