// The drawing canvas: the picture of the view, and the mouse as the command line's input.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/db/objectid.h"
#include "host/ed/osnap.h"
#include "host/ed/view.h"
#include "host/ge/matrix3d.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/gui/grips.h"
#include "host/gui/view_picture.h"

class AcDbDatabase;
class PxaEventQueue;

class PxaCanvas : public QWidget {
 public:
  explicit PxaCanvas(PxaEventQueue& queue, QWidget* parent = nullptr);
  ~PxaCanvas() override;

  // Brings the picture up to date with the drawing, the view and what the prompt shows.
  void refresh();
  // The drawing point under a pixel of the canvas, and back.
  AcGePoint3d worldAt(const QPointF& pixel) const;
  QPointF pixelAt(const AcGePoint3d& point) const;
  // Called with the drawing point under the cursor as it moves.
  void setCursorListener(std::function<void(const AcGePoint3d&)> listener);
  // Called when the pickfirst selection changes (the Properties palette follows it).
  void setSelectionListener(std::function<void()> listener);
  // Entities picked at the command prompt changed elsewhere (a command used them).
  void selectionChanged();
  const std::vector<PxaGrip>& grips() const { return grips_; }
  // The snap the cursor shows; none when nothing snaps.
  const std::optional<PxaSnapResult>& snap() const { return snap_; }
  PxaViewPicture& picture() { return picture_; }
  // The space shown: model space, or the paper space of the current layout.
  AcDbObjectId shownSpace() const { return shownSpace_; }
  // Changes of the watched drawings seen so far.
  long changes() const { return changes_; }
  // Prints how long each paint that drew took (the first of a drawing, a whole view, a pan) on
  // the standard output.
  void setTiming(bool timing) { timing_ = timing; }
  // Paints the view now, then pans it right and back by a twentieth of its width (whole pixels),
  // painting after each step: with timing on, a script's run ends with the times of a paint of
  // the whole view and of two pans.
  void paintAndPan();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Drag { kNone, kPan, kBox, kGrip };
  class Watch;

  void watch(AcDbDatabase* database);
  // Shows the space of the current layout in the view it had last, or whole the first time; a
  // paper layout still in the view fitted to it is fitted again as what it holds changes (a
  // command fills the layout it made current).
  void followLayout(AcDbDatabase* database);
  // Fits the view to what the space holds, unless it is fitted to that already.
  void fitLayout(AcDbDatabase* database, AcDbObjectId space);
  bool stillFitted(const PxaView& view) const;
  // In the model space of a viewport (MSPACE) the matrix from the paper to the model; none
  // elsewhere. Picks and points answer in the model then.
  std::optional<AcGeMatrix3d> paperToModel() const;
  // The view of the paper taken back to the model in MSPACE (without a viewport's twist), for
  // what is drawn by a view: drags and the grid.
  PxaView spaceView() const;
  // The point a click answers: snapped when a snap shows, held square by ORTHOMODE.
  AcGePoint3d answerPoint(const QPointF& pixel) const;
  void leftClick(const QPointF& pixel);
  void boxDone(const QPointF& from, const QPointF& to);
  void pickAtCommandPrompt(const QPointF& pixel, bool add);
  void updateSnap(const QPointF& pixel);
  void paintOverlay(QPainter& painter);
  // In the model space of a viewport, its outline drawn heavy.
  void paintActiveViewport(QPainter& painter);
  void paintDragPreview(QPainter& painter);
  double pixelSize() const;
  // Brings the picture to the view, timed when asked.
  void showPicture();

  PxaEventQueue& queue_;
  PxaViewPicture picture_;
  std::unique_ptr<Watch> watch_;
  AcDbObjectId shownSpace_;
  std::vector<std::pair<AcDbObjectId, PxaView>> layoutViews_;
  // The view the shown paper layout was fitted to, and to what.
  struct Fitted {
    double centreX, centreY, height;
    long changes;
    bool any;
    AcGePoint2d lo, hi;
  };
  std::optional<Fitted> fitted_;
  std::function<void(const AcGePoint3d&)> cursorListener_;
  std::function<void()> selectionListener_;
  std::vector<PxaGrip> grips_;
  std::optional<PxaSnapResult> snap_;
  QPointF cursor_;
  bool cursorInside_ = false;
  Drag drag_ = Drag::kNone;
  QPointF pressAt_, lastPan_;
  std::optional<PxaGrip> grip_;
  long changes_ = 0;
  bool timing_ = false;
  bool firstPaint_ = true;  // no whole view of the watched drawing was painted yet
};
