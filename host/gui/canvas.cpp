/*
 * Paints the working drawing and turns mouse and key input into prompt answers, selections, grip
 * moves and view changes. A paint first settles which drawing and layout are shown, then draws the
 * picture, the drag preview and the overlay on top of each other. A reactor on the drawing marks
 * the picture stale at each change. The mouse handlers share drag_: a press chooses the kind of
 * drag, moves follow it, and the release finishes it as the current prompt asks. Answers go to the
 * event queue as text, as if typed.
 */
#include "host/gui/canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "host/base/format.h"
#include "host/commands/view/view_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/event_queue.h"
#include "host/ed/grread.h"
#include "host/ed/jig.h"
#include "host/ed/point_input.h"
#include "host/ed/prompt_state.h"
#include "host/ed/ssgeometry.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/gui/image_cairo.h"
#include "host/ed/pickfirst.h"
#include "host/gui/snap_markers.h"
#include "host/plot/drawingpicture.h"
#include "host/plot/painter.h"
#include "host/win/profile.h"

namespace {

constexpr double kClickSlack = 4;  // pixels a click may move and still be a click
constexpr double kGripReach = 6;   // pixels around a grip that take it
constexpr double kWheelStep = 1.25;
constexpr int kGripSize = 7;
constexpr double kMarkerRadius = 6;

AcGePoint3d pointIn(const PxaView& view, const QPointF& pixel) {
  double x, y;
  view.pixelToWorld(pixel.x(), pixel.y(), x, y);
  return {x, y, 0};
}

QPointF pixelIn(const PxaView& view, const AcGePoint3d& point) {
  double px, py;
  view.worldToPixel(point.x, point.y, px, py);
  return {px, py};
}

// 17 significant digits bring a double back exactly when the text is read, so a snapped point
// keeps its precise value.
std::wstring pointText(const AcGePoint3d& p) { return formatWide(L"%.17g,%.17g", p.x, p.y); }

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

QColor paletteColor(int index) {
  // An index outside 1 to 255 is drawn as 7, and 7 is black here whatever the lookup gives.
  if (index < 1 || index > 255) index = 7;
  const std::uint32_t rgb = AcCmEntityColor::lookUpRGB(static_cast<std::uint8_t>(index));
  return index == 7 ? QColor(Qt::black) : QColor::fromRgb(rgb);
}

}  // namespace

// Marks the picture stale and asks for a paint on every change of the watched drawing.
class PxaCanvas::Watch : public AcDbDatabaseReactor {
 public:
  // The serial is kept beside the pointer because a new database may be allocated at the address
  // of one that is gone; the two together tell them apart.
  Watch(PxaCanvas& canvas, AcDbDatabase* database)
      : canvas_(canvas), database_(database), serial_(acdbSerialOfDatabase(database)) {
    database_->addReactor(this);
  }
  ~Watch() override {
    // A database that has been deleted no longer answers to its serial and must not be touched.
    if (acdbDatabaseOfSerial(serial_) == database_) database_->removeReactor(this);
  }
  bool watches(AcDbDatabase* database) const {
    return database == database_ && acdbSerialOfDatabase(database) == serial_;
  }
  void objectAppended(const AcDbDatabase*, const AcDbObject*) override { changed(); }
  void objectModified(const AcDbDatabase*, const AcDbObject*) override { changed(); }
  void objectErased(const AcDbDatabase*, const AcDbObject*, bool) override { changed(); }

 private:
  void changed() {
    // followLayout() compares this count with the one noted at the last fit, to see whether the
    // extents need measuring again.
    ++canvas_.changes_;
    canvas_.picture_.markStale();
    canvas_.update();
  }
  PxaCanvas& canvas_;
  AcDbDatabase* database_;
  std::uint64_t serial_;
};

PxaCanvas::PxaCanvas(PxaEventQueue& queue, QWidget* parent)
    : QWidget(parent), queue_(queue), picture_(pxaProfileCanvasColor()) {
  // Move events are needed with no button down as well, for the snap marker, the rubber line and
  // the cursor listener.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
  setMinimumSize(200, 150);
  // The picture covers the whole widget, so Qt need not clear the background before each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defined here, where Watch is a complete type that can be deleted.
PxaCanvas::~PxaCanvas() = default;

void PxaCanvas::setCursorListener(std::function<void(const AcGePoint3d&)> listener) {
  cursorListener_ = std::move(listener);
}

void PxaCanvas::setSelectionListener(std::function<void()> listener) {
  selectionListener_ = std::move(listener);
}

// Runs at every paint, so the usual case, the same drawing as before, returns early and leaves the
// view and the selection alone.
void PxaCanvas::watch(AcDbDatabase* database) {
  if (!database) {
    watch_.reset();
    return;
  }
  if (watch_ && watch_->watches(database)) return;
  // Another drawing: what was picked in the one before is gone with it, and it is shown whole.
  if (watch_) {
    pxaSetPickfirst({});
    hostcmd::zoomExtents();
  }
  watch_ = std::make_unique<Watch>(*this, database);
  firstPaint_ = true;
  layoutViews_.clear();
  fitted_.reset();
  // Noted now so that followLayout(), which runs next, does not take the new drawing's layout for
  // a switch and save the old view under it.
  shownSpace_ = acplLayoutSpaceId(database);
  picture_.markStale();
}

// Gives each layout its own view. While the layout stays the same, it is fitted again just when
// the drawing has changed and the person has not panned or zoomed since the last fit. On a switch,
// the view left behind is saved if the person had changed it, and the layout coming in gets its
// saved view or a fresh fit.
void PxaCanvas::followLayout(AcDbDatabase* database) {
  const AcDbObjectId space = acplLayoutSpaceId(database);
  PxaView& view = pxaCurrentView();
  if (space == shownSpace_) {
    if (stillFitted(view) && changes_ != fitted_->changes) fitLayout(database, space);
    return;
  }
  auto savedOf = [this](AcDbObjectId id) {
    return std::find_if(layoutViews_.begin(), layoutViews_.end(),
                        [id](const auto& saved) { return saved.first == id; });
  };
  // A layout left in the view fitted to it is fitted again when it comes back.
  auto old = savedOf(shownSpace_);
  if (stillFitted(view)) {
    if (old != layoutViews_.end()) layoutViews_.erase(old);
  } else if (old != layoutViews_.end()) {
    old->second = view;
  } else {
    layoutViews_.emplace_back(shownSpace_, view);
  }
  shownSpace_ = space;
  // The old fit belongs to the layout just left; kept, it could make a restored view pass for a
  // fitted one.
  fitted_.reset();
  picture_.markStale();
  if (auto saved = savedOf(space); saved != layoutViews_.end()) {
    // The pixel size is not restored, as the window may have been resized since the view was
    // saved.
    view.setCentre(saved->second.centreX(), saved->second.centreY());
    view.setHeight(saved->second.height());
    return;
  }
  fitLayout(database, space);
}

// Zooms to the extents if they differ from those of the last fit, then notes the view and the
// change count. When an entity inside the extents is erased and changes_ goes from 7 to 8, the
// extents are measured once, found the same, and 8 is noted, so the next paint does not measure
// again.
void PxaCanvas::fitLayout(AcDbDatabase* database, AcDbObjectId space) {
  AcGePoint2d lo, hi;
  const bool any = AcPlDrawingPicture(database, space).extents(lo, hi);
  const bool same =
      fitted_ && fitted_->any == any && (!any || (lo == fitted_->lo && hi == fitted_->hi));
  if (any && !same)
    hostcmd::zoomToExtents(AcDbExtents(AcGePoint3d(lo.x, lo.y, 0), AcGePoint3d(hi.x, hi.y, 0)));
  // The model is fitted once: watching it grow would capture the whole model at each change.
  if (space == database->modelSpaceId()) return;
  const PxaView& view = pxaCurrentView();
  // Read back after the zoom, so stillFitted() can compare the doubles exactly: they stay equal
  // until something moves the view.
  fitted_ = Fitted{view.centreX(), view.centreY(), view.height(), changes_, any, lo, hi};
}

bool PxaCanvas::stillFitted(const PxaView& view) const {
  return fitted_ && view.centreX() == fitted_->centreX && view.centreY() == fitted_->centreY &&
         view.height() == fitted_->height;
}

// Has a value just while a viewport on a layout is being worked in. In the model tab (tilemode)
// and on the paper itself (cvport 1) the canvas already shows the coordinates that commands use,
// so there is nothing to convert.
std::optional<AcGeMatrix3d> PxaCanvas::paperToModel() const {
  AcDbDatabase* db = workingDatabase();
  if (!db || db->tilemode() || db->cvport() <= 1) return {};
  Opened<AcDbViewport> viewport(acedGetCurViewportObjectId(), AcDb::kForRead);
  if (!viewport) return {};
  return viewport->modelToPaper().inverse();
}

// The current view expressed in the coordinates that commands use. The height comes from carrying
// over a second point one view height above the centre: in a viewport at 1:50, a view 100 high on
// paper becomes 5000 high in the model. Measuring the distance keeps this right in a turned
// viewport too.
PxaView PxaCanvas::spaceView() const {
  const PxaView& view = pxaCurrentView();
  const std::optional<AcGeMatrix3d> toModel = paperToModel();
  if (!toModel) return view;
  const AcGePoint3d centre = AcGePoint3d(view.centreX(), view.centreY(), 0).transformBy(*toModel);
  const AcGePoint3d top =
      AcGePoint3d(view.centreX(), view.centreY() + view.height(), 0).transformBy(*toModel);
  return PxaView(centre.x, centre.y, centre.distanceTo(top), view.pixelWidth(), view.pixelHeight());
}

void PxaCanvas::refresh() {
  // The drawing comes before its layout: watch() resets the saved views and the shown space that
  // followLayout() relies on.
  watch(workingDatabase());
  followLayout(workingDatabase());
  if (width() > 0 && height() > 0) pxaCurrentView().setPixelSize(width(), height());
  selectionChanged();
  update();
}

void PxaCanvas::selectionChanged() {
  // Grips show at the command prompt alone, as within a command a click answers its prompt. They
  // are taken afresh each time, so they sit where the entities are now.
  const bool idle = pxaCurrentPrompt().kind == PxaPromptKind::kCommand;
  grips_ = idle ? pxaGripsOf(pxaPickfirstIds()) : std::vector<PxaGrip>{};
  if (selectionListener_) selectionListener_();
  update();
}

double PxaCanvas::pixelSize() const { return pxaCurrentView().pixelSize(); }

// Goes from the pixel to the paper or model shown, then through the active viewport into its
// model, if there is one. pixelAt() goes the same way back.
AcGePoint3d PxaCanvas::worldAt(const QPointF& pixel) const {
  AcGePoint3d point = pointIn(pxaCurrentView(), pixel);
  if (const std::optional<AcGeMatrix3d> toModel = paperToModel()) point.transformBy(*toModel);
  return point;
}

QPointF PxaCanvas::pixelAt(const AcGePoint3d& point) const {
  AcGePoint3d onPaper = point;
  if (const std::optional<AcGeMatrix3d> toModel = paperToModel())
    onPaper.transformBy(toModel->inverse());
  return pixelIn(pxaCurrentView(), onPaper);
}

// The point a click here would give. A snap wins over ORTHOMODE, which otherwise keeps the longer
// of the two moves from the base point: base 0,0 and cursor 8,3 give 8,0, and equal moves count as
// horizontal. It reads the snap_ last found, so updateSnap() has to run first for the same pixel.
AcGePoint3d PxaCanvas::answerPoint(const QPointF& pixel) const {
  if (snap_) return snap_->point;
  AcGePoint3d p = worldAt(pixel);
  const PxaPromptState& prompt = pxaCurrentPrompt();
  if (prompt.hasBase && pxaShortVar(L"ORTHOMODE", 0)) {
    const double dx = p.x - prompt.base[0], dy = p.y - prompt.base[1];
    if (std::abs(dx) >= std::abs(dy))
      p.y = prompt.base[1];
    else
      p.x = prompt.base[0];
  }
  return p;
}

void PxaCanvas::updateSnap(const QPointF& pixel) {
  // Cleared before the prompt is looked at, so that no snap from an earlier point prompt bends a
  // later answer.
  snap_.reset();
  const PxaPromptState& prompt = pxaCurrentPrompt();
  if (prompt.kind != PxaPromptKind::kPoint) return;
  // As the prompt snaps a pick: from its base point, else from the last point.
  PxaSnapResult found;
  if (pxaRunningSnap(worldAt(pixel), prompt.hasBase ? prompt.base : nullptr, found)) snap_ = found;
}

void PxaCanvas::resizeEvent(QResizeEvent*) {
  if (width() > 0 && height() > 0) pxaCurrentView().setPixelSize(width(), height());
}

void PxaCanvas::paintEvent(QPaintEvent*) {
  // Checked at each paint, since commands can switch the drawing or the layout between paints.
  watch(workingDatabase());
  followLayout(workingDatabase());
  if (width() > 0 && height() > 0) pxaCurrentView().setPixelSize(width(), height());
  showPicture();
  QPainter painter(this);
  painter.drawImage(0, 0, picture_.image());
  paintDragPreview(painter);
  paintOverlay(painter);
}

void PxaCanvas::showPicture() {
  const auto start = std::chrono::steady_clock::now();
  picture_.show(workingDatabase(), pxaCurrentView());
  const PxaViewPicture::Drawn drawn = picture_.lastDrawn();
  // No time is reported when the picture could be used as it was.
  if (!timing_ || drawn == PxaViewPicture::Drawn::kNothing) return;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const char* kind = drawn == PxaViewPicture::Drawn::kPan ? "pan" : firstPaint_ ? "first" : "whole";
  // A pan does not use up the "first" label; it lasts until a whole drawing has been timed.
  if (drawn == PxaViewPicture::Drawn::kWhole) firstPaint_ = false;
  std::printf("paint: %s %.1f ms, %dx%d pixels, %d entities\n", kind, ms, width(), height(),
              picture_.lastCaptured());
  std::fflush(stdout);
}

// Paints three times: as it stands, panned by a twentieth of the width, and panned back to where
// it began. repaint() paints at once, whereas update() would merge the three into one. At 800
// pixels wide the step is 40 pixels.
void PxaCanvas::paintAndPan() {
  repaint();
  const double step = std::max(1, width() / 20) * pixelSize();
  for (double dx : {step, -step}) {
    pxaCurrentView().pan(dx, 0);
    repaint();
  }
}

void PxaCanvas::paintDragPreview(QPainter& painter) {
  if (!pxaCursorTracked() || pxaDragPreview().primitives.empty()) return;
  QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
  // Transparent, so that the picture below shows wherever the preview draws nothing.
  layer.fill(Qt::transparent);
  {
    PxaImageCairo cr(layer);
    AcPlPictureOptions options;
    options.background = picture_.background();
    // The preview is in the coordinates of the active space, hence spaceView() and not the view of
    // the paper.
    AcPlPainter(cr.get(), acplViewPicture(spaceView()), options).paint(pxaDragPreview());
  }
  painter.drawImage(0, 0, layer);
}

void PxaCanvas::paintOverlay(QPainter& painter) {
  const PxaPromptState& prompt = pxaCurrentPrompt();
  const PxaView space = spaceView();
  if (pxaShortVar(L"GRIDMODE", 0)) {
    const double step = 10;
    // Grid points closer than 8 pixels are left out: at 1 unit per pixel they stand 10 apart and
    // are drawn, at 2 units per pixel they would stand 5 apart.
    if (step / space.pixelSize() >= 8) {
      painter.setPen(QColor(160, 160, 160));
      // Pixels count downwards and the drawing upwards, so the lowest corner is at the bottom
      // left. Rounding up then starts at the first grid line in view: from 23 it starts at 30.
      const AcGePoint3d lo = pointIn(space, {0, double(height())}),
                        hi = pointIn(space, {double(width()), 0});
      for (double x = std::ceil(lo.x / step) * step; x <= hi.x; x += step)
        for (double y = std::ceil(lo.y / step) * step; y <= hi.y; y += step)
          painter.drawPoint(pixelIn(space, {x, y, 0}));
    }
  }
  paintActiveViewport(painter);
  for (const PxaTemporaryVector& v : pxaTemporaryVectors()) {
    painter.setPen(QPen(paletteColor(v.color), 1, v.highlighted ? Qt::DashLine : Qt::SolidLine));
    painter.drawLine(pixelAt(v.from), pixelAt(v.to));
  }
  if (cursorInside_ && prompt.kind == PxaPromptKind::kPoint && prompt.hasBase) {
    painter.setPen(QPen(QColor(40, 40, 40), 1, Qt::DashLine));
    // The line ends at answerPoint(), so snap and ORTHOMODE show before the click.
    painter.drawLine(pixelAt({prompt.base[0], prompt.base[1], 0}), pixelAt(answerPoint(cursor_)));
  }
  // Appears past the same distance at which the release stops counting as a click, and its colour
  // follows the same right-to-left test as boxDone().
  if (drag_ == Drag::kBox && QLineF(pressAt_, cursor_).length() > kClickSlack) {
    const bool crossing = cursor_.x() < pressAt_.x();
    painter.setPen(QPen(crossing ? QColor(0, 140, 0) : QColor(0, 0, 200), 1,
                        crossing ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(crossing ? QColor(0, 160, 0, 40) : QColor(0, 0, 220, 40));
    painter.drawRect(QRectF(pressAt_, cursor_).normalized());
    painter.setBrush(Qt::NoBrush);
  }
  for (const PxaGrip& grip : grips_) {
    const QPointF at = pixelAt(grip.point);
    // Compared by entity and index because grip_ is a copy and grips_ may have been rebuilt since.
    const bool hot = grip_ && grip_->entity == grip.entity && grip_->index == grip.index;
    painter.fillRect(
        QRectF(at.x() - kGripSize / 2.0, at.y() - kGripSize / 2.0, kGripSize, kGripSize),
        hot ? QColor(220, 0, 0) : QColor(0, 90, 255));
  }
  if (snap_) pxaPaintSnapMarker(painter, snap_->marker, pixelAt(snap_->point), kMarkerRadius);
}

void PxaCanvas::paintActiveViewport(QPainter& painter) {
  AcDbDatabase* db = workingDatabase();
  if (!db || db->tilemode() || db->cvport() <= 1) return;
  Opened<AcDbViewport> viewport(acedGetCurViewportObjectId(), AcDb::kForRead);
  if (!viewport) return;
  QPolygonF outline;
  // The outline is in paper coordinates, so it goes through the current view directly; pixelAt()
  // would take it for model coordinates.
  for (const AcGePoint2d& p : viewport->paperOutline())
    outline << pixelIn(pxaCurrentView(), {p.x, p.y, 0});
  painter.setPen(QPen(QColor(40, 40, 40), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(outline);
}

void PxaCanvas::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  setFocus();
  if (event->button() == Qt::MiddleButton) {
    drag_ = Drag::kPan;
    lastPan_ = at;
    return;
  }
  if (event->button() == Qt::RightButton) {
    queue_.push(L"");  // the right button ends, as Enter does
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  pressAt_ = at;
  // Any left press begins as a box; the release decides by the distance moved whether it was a
  // click.
  drag_ = Drag::kBox;
  if (pxaCurrentPrompt().kind != PxaPromptKind::kCommand) return;
  for (const PxaGrip& grip : grips_)
    if (QLineF(pixelAt(grip.point), at).length() <= kGripReach) {
      grip_ = grip;
      drag_ = Drag::kGrip;
      return;
    }
}

void PxaCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  cursor_ = at;
  cursorInside_ = true;
  if (drag_ == Drag::kPan) {
    const QPointF d = at - lastPan_;
    lastPan_ = at;
    // The centre moves against the cursor, so the drawing follows it: 10 pixels to the right at
    // 0.5 units per pixel move the centre by -5. The sign of y turns round because pixels count
    // downwards.
    pxaCurrentView().pan(-d.x() * pixelSize(), d.y() * pixelSize());
  }
  // Has to come before answerPoint(), which would otherwise return the snap of the previous
  // position.
  updateSnap(at);
  const AcGePoint3d point = answerPoint(at);
  if (cursorListener_) cursorListener_(point);
  if (pxaCursorTracked()) queue_.pushMotion(point.x, point.y);
  update();
}

void PxaCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  const Drag drag = drag_;
  // Cleared before anything else happens, so that whatever the release sets off finds no drag in
  // progress.
  drag_ = Drag::kNone;
  if (drag == Drag::kGrip && grip_) {
    const PxaGrip grip = *grip_;
    grip_.reset();
    // A grip pressed and let go without moving leaves its entity as it was. Otherwise the entity
    // moves by the difference: a grip at 10,0 dropped at 14,3 gives 4,3.
    if (QLineF(pressAt_, at).length() > kClickSlack) {
      updateSnap(at);
      pxaMoveGrip(grip, answerPoint(at) - grip.point);
    }
    selectionChanged();
    return;
  }
  if (drag != Drag::kBox || event->button() != Qt::LeftButton) return;
  updateSnap(at);
  if (QLineF(pressAt_, at).length() <= kClickSlack)
    leftClick(at);
  else
    boxDone(pressAt_, at);
  update();
}

// Sends the click where the prompt wants it. Point prompts get the snapped or straightened point;
// entity and selection prompts get the one right under the cursor, since a shifted point could
// miss the entity aimed at.
void PxaCanvas::leftClick(const QPointF& pixel) {
  if (pxaCursorTracked()) {  // a drag takes the point where the button is let go
    queue_.push(pointText(answerPoint(pixel)));
    return;
  }
  switch (pxaCurrentPrompt().kind) {
    case PxaPromptKind::kCommand: pickAtCommandPrompt(pixel, true); break;
    case PxaPromptKind::kPoint: queue_.push(pointText(answerPoint(pixel))); break;
    case PxaPromptKind::kEntity:
    case PxaPromptKind::kSelection: queue_.push(pointText(worldAt(pixel))); break;
    case PxaPromptKind::kOther: break;
  }
}

void PxaCanvas::boxDone(const QPointF& from, const QPointF& to) {
  const AcGePoint3d a = worldAt(from), b = worldAt(to);
  const bool crossing = to.x() < from.x();  // right to left crosses
  switch (pxaCurrentPrompt().kind) {
    case PxaPromptKind::kSelection:
      // The letter and both corners go as one line, as typed at the prompt: a drag from 10,10 left
      // to 0,0 sends "c 10,10 0,0".
      queue_.push((crossing ? L"c " : L"w ") + pointText(a) + L" " + pointText(b));
      break;
    case PxaPromptKind::kCommand: {
      std::vector<PxaSelectedEntity> found;
      pxaSelectWindow(workingDatabase(), {a.x, a.y}, {b.x, b.y}, crossing, nullptr, found);
      // A box adds to what is picked already, and entities picked before are not listed twice.
      std::vector<AcDbObjectId> ids = pxaPickfirstIds();
      for (const PxaSelectedEntity& e : found)
        if (std::find(ids.begin(), ids.end(), e.id) == ids.end()) ids.push_back(e.id);
      pxaSetPickfirst(ids);
      selectionChanged();
      break;
    }
    // Other prompts have no use for a box, so its end counts as a click there.
    default: leftClick(to); break;
  }
}

// A click on empty space clears the selection even when adding; an entity that is already picked
// stays picked once.
void PxaCanvas::pickAtCommandPrompt(const QPointF& pixel, bool add) {
  const AcGePoint3d p = worldAt(pixel);
  AcDbObjectId id = pxaPickEntity(workingDatabase(), {p.x, p.y}, nullptr);
  std::vector<AcDbObjectId> ids = add ? pxaPickfirstIds() : std::vector<AcDbObjectId>{};
  if (id.isNull())
    ids.clear();
  else if (std::find(ids.begin(), ids.end(), id) == ids.end())
    ids.push_back(id);
  pxaSetPickfirst(ids);
  selectionChanged();
}

void PxaCanvas::wheelEvent(QWheelEvent* event) {
  // Qt reports 120 for one notch of a usual wheel; less than a whole notch gives 0 and leaves the
  // view alone.
  const int notches = event->angleDelta().y() / 120;
  if (notches == 0) return;
  PxaView& view = pxaCurrentView();
  const AcGePoint3d about = pointIn(view, event->position());
  const double factor = std::pow(kWheelStep, notches);
  // Keeps the point under the cursor in place by shrinking its distance to the centre along with
  // the view. With the centre at 100, the cursor at 60 and one notch in, the new centre is 60 + 40
  // / 1.25 = 92. The point is taken before the view changes, and in the view's own coordinates,
  // not those of a viewport's model.
  view.setCentre(about.x + (view.centreX() - about.x) / factor,
                 about.y + (view.centreY() - about.y) / factor);
  view.zoomScale(factor);
  update();
}

void PxaCanvas::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      // With no command running there is nothing to cancel, so Escape drops the selection instead.
      if (pxaCurrentPrompt().kind == PxaPromptKind::kCommand) {
        pxaSetPickfirst({});
        selectionChanged();
      } else {
        queue_.cancel();
      }
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: queue_.push(L""); return;
    default: QWidget::keyPressEvent(event);
  }
}
