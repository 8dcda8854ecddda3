// What a painter leaves out: primitives outside its window, and on raster surfaces the detail
// under a pixel (shapes as dots, small texts as their boxes).
#include <algorithm>
#include <cmath>
#include <limits>

#include "host/gi/wide_outline.h"
#include "host/plot/painter.h"

namespace {

// A box in drawing x and y.
struct FlatBox {
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;
  void add(const AcGePoint3d& p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  void add(const std::vector<AcGePoint3d>& points) {
    for (const AcGePoint3d& p : points) add(p);
  }
  void addAround(const AcGePoint3d& centre, double radius) {
    add(centre - AcGeVector3d(radius, radius, radius));
    add(centre + AcGeVector3d(radius, radius, radius));
  }
  bool empty() const { return !(minX <= maxX && minY <= maxY); }
};

// The box of a shape in drawing x and y; false for shapes without one (infinite lines, and
// instances, which are expanded before painting).
class ShapeBox {
 public:
  explicit ShapeBox(const AcGiDisplayList& list) : list_(list) {}
  FlatBox box;

  bool operator()(const AcGiPolylinePrimitive& p) { return box.add(p.points), true; }
  bool operator()(const AcGiPolygonPrimitive& p) { return box.add(p.points), true; }
  bool operator()(const AcGiPlinePrimitive& p) {
    box.add(p.points);
    // An arc bulges out of its chord by its sagitta, bulge times half the chord; wide segments
    // reach out by half their width, their mitred corners by the mitre limit.
    double reach = 0;
    const std::size_t n = p.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const double chord = p.points[i].distanceTo(p.points[(i + 1) % n]);
      const double half = std::max(p.startWidth(i), p.endWidth(i)) / 2;
      reach = std::max(reach, std::fabs(p.bulges[i]) * chord / 2 + half * kAcGiMitreLimit);
    }
    box.minX -= reach, box.minY -= reach, box.maxX += reach, box.maxY += reach;
    return true;
  }
  bool operator()(const AcGiCirclePrimitive& p) { return box.addAround(p.center, p.radius), true; }
  bool operator()(const AcGiArcPrimitive& p) { return box.addAround(p.center, p.radius), true; }
  bool operator()(const AcGiTextRef& p) {
    const AcGiTextPrimitive& text = list_.texts[p.index];
    const AcGeVector3d up = text.normal.crossProduct(text.direction).normal();
    const AcGeVector3d along = text.direction * (text.backward ? -text.width : text.width);
    const AcGeVector3d rise = up * (text.upsideDown ? -text.height : text.height);
    // Descenders and a slant reach a little past the box of the cap height.
    const double slack = text.height * (0.5 + std::fabs(std::tan(text.oblique)));
    for (const AcGePoint3d& corner :
         {text.position, text.position + along, text.position + rise, text.position + along + rise})
      box.addAround(corner, slack);
    return true;
  }
  bool operator()(const AcGiShellPrimitive& p) { return box.add(p.vertices), true; }
  bool operator()(const AcGiMeshPrimitive& p) { return box.add(p.vertices), true; }
  bool operator()(const AcGiImagePrimitive& p) {
    for (const AcGePoint3d& corner :
         {p.position, p.position + p.u, p.position + p.v, p.position + p.u + p.v})
      box.add(corner);
    return true;
  }
  bool operator()(const AcGiInfiniteLinePrimitive&) { return false; }
  bool operator()(const AcGiInstancePrimitive&) { return false; }
  bool operator()(const AcGiSegmentsPrimitive&) { return false; }

 private:
  const AcGiDisplayList& list_;
};

bool carriesMarks(const AcGiLinetype* linetype) {
  if (!linetype) return false;
  return std::any_of(
      linetype->pattern.begin(), linetype->pattern.end(),
      [](const AcGiLinetypeElement& e) { return e.kind != AcGiLinetypeElement::kDash; });
}

// Dots and small texts gathered into one path before cairo fills them.
constexpr std::size_t kMostPendingSoft = 1 << 12;
// How much of a small text's box its strokes cover, and of a dot's box a shape's strokes, as
// pictures in full detail show them (measured on drawings of many small entities).
constexpr double kTextInk = 0.25;
constexpr double kDotInk = 0.8;

}  // namespace

void AcPlPainter::setDeviceWindow(double left, double top, double right, double bottom) {
  window_ = {left, top, right, bottom};
}

bool AcPlPainter::deviceBox(const AcGiPrimitive& primitive, DeviceBox& box) const {
  if (options_.perspectiveEye > 0 || carriesMarks(look_.linetype)) return false;
  ShapeBox shape(*list_);
  if (!acgiVisit(shape, primitive.shape) || shape.box.empty()) return false;
  double left, top, right, bottom;
  devicePoint(AcGePoint3d(shape.box.minX, shape.box.maxY, 0), left, top);
  devicePoint(AcGePoint3d(shape.box.maxX, shape.box.minY, 0), right, bottom);
  // Half the line's width, and a pixel that antialiasing touches.
  const double reach = look_.lineWidth / 2 + 1;
  box = {left - reach, top - reach, right + reach, bottom + reach};
  return true;
}

AcPlPainter::Landing AcPlPainter::landingOf(const AcGiDisplayList& list,
                                            const AcGiPrimitive& primitive, DeviceBox& box,
                                            std::uint64_t& stroke) {
  lookUpTraitsOf(list);
  look_ = cachedLookOf(primitive.traits);
  if (!look_.visible) return Landing::kNowhere;
  cairo_matrix_t unused;
  if (const AcGiTextPrimitive* text = list.textOf(primitive); text && !textMatrix(*text, unused)) {
    ++skipped_;
    return Landing::kNowhere;
  }
  list_ = &list;
  const bool boxed = deviceBox(primitive, box);
  const Landing landing = !boxed          ? Landing::kAnywhere
                          : inWindow(box) ? Landing::kInBox
                                          : Landing::kNowhere;
  // What paint leaves out strokes nothing.
  if (landing != Landing::kNowhere) countStroke(primitive, boxed ? &box : nullptr);
  list_ = nullptr;
  stroke = strokes_;
  return landing;
}

void AcPlPainter::countStroke(const AcGiPrimitive& primitive, const DeviceBox* box) {
  // Faces that wait for finish stroke nothing now.
  const bool faces = shaded() && (acgiHolds<AcGiShellPrimitive>(primitive.shape) ||
                                  acgiHolds<AcGiMeshPrimitive>(primitive.shape));
  if (faces) return;
  const Waiting waiting = waitingAfter(primitive, box);
  const bool joins = waiting != Waiting::kNothing && waiting == strokeWaiting_ &&
                     strokePen_.red == look_.red && strokePen_.green == look_.green &&
                     strokePen_.blue == look_.blue && strokePen_.lineWidth == look_.lineWidth &&
                     strokePen_.highlighted == look_.highlighted && strokeClip_ == primitive.clip;
  if (!joins) ++strokes_;
  strokeWaiting_ = waiting;
  strokePen_ = look_;
  strokeClip_ = primitive.clip;
}

AcPlPainter::Waiting AcPlPainter::waitingAfter(const AcGiPrimitive& primitive,
                                               const DeviceBox* box) const {
  if (box && drawnAsDot(primitive, *box)) return Waiting::kDot;
  if (const AcGiTextPrimitive* text = list_->textOf(primitive))
    return raster_ && text->height * scale_ < kGlyphTextPixels ? Waiting::kTextBox
                                                                 : Waiting::kNothing;
  const AcGiLinetype* linetype = look_.linetype;
  const bool plainLine = !linetype || linetype->isContinuous() ||
                         std::all_of(linetype->pattern.begin(), linetype->pattern.end(),
                                     [](const AcGiLinetypeElement& e) {
                                       return e.kind == AcGiLinetypeElement::kDash && e.length != 0;
                                     });
  if (!plainLine) return Waiting::kNothing;
  const bool filled = primitive.traits->fillType == kAcGiFillAlways;
  struct Strokes {
    bool filled;
    bool operator()(const AcGiPolylinePrimitive&) const { return true; }
    bool operator()(const AcGiPolygonPrimitive&) const { return !filled; }
    bool operator()(const AcGiPlinePrimitive& p) const {
      return !p.isWide() && !p.linetypeBySegment;
    }
    bool operator()(const AcGiCirclePrimitive&) const { return !filled; }
    bool operator()(const AcGiArcPrimitive& p) const {
      return !filled || p.arcType == kAcGiArcSimple;
    }
    bool operator()(const AcGiShellPrimitive&) const { return !filled; }
    bool operator()(const AcGiMeshPrimitive&) const { return !filled; }
    bool operator()(const AcGiInfiniteLinePrimitive&) const { return true; }
    bool operator()(const AcGiTextRef&) const { return false; }
    bool operator()(const AcGiImagePrimitive&) const { return false; }
    bool operator()(const AcGiInstancePrimitive&) const { return false; }
    bool operator()(const AcGiSegmentsPrimitive&) const { return false; }
  };
  return acgiVisit(Strokes{filled}, primitive.shape) ? Waiting::kStroke : Waiting::kNothing;
}

bool AcPlPainter::inWindow(const DeviceBox& box) const {
  return box.right >= window_.left && box.left <= window_.right && box.bottom >= window_.top &&
         box.top <= window_.bottom;
}

bool AcPlPainter::drawnAsDot(const AcGiPrimitive& primitive, const DeviceBox& box) const {
  if (!raster_ || shaded()) return false;
  if (acgiHolds<AcGiTextRef>(primitive.shape) || acgiHolds<AcGiImagePrimitive>(primitive.shape))
    return false;
  // The box holds the line's reach on both sides.
  const double reach = 2 * (look_.lineWidth / 2 + 1);
  return box.right - box.left - reach < 1 && box.bottom - box.top - reach < 1;
}

void AcPlPainter::beginSoftFill(double alpha) {
  const double color[4] = {look_.red, look_.green, look_.blue, alpha};
  if (softPending_ && std::equal(color, color + 4, softColor_) && pendingSoft_ < kMostPendingSoft) {
    traceLoneDot();
    ++pendingSoft_;
    return;
  }
  flushSoftFill();
  if (pending_) flush();
  canvas_.newPath();
  penSet_ = false;
  std::copy(color, color + 4, softColor_);
  softPending_ = true;
  pendingSoft_ = 1;
}

void AcPlPainter::traceLoneDot() {
  if (!loneDot_) return;
  loneDot_ = false;
  const DeviceBox& box = loneDotBox_;
  canvas_.rectangle(box.left + 1, box.top + 1, box.right - box.left - 2, box.bottom - box.top - 2);
}

void AcPlPainter::flushSoftFill() {
  if (!softPending_) return;
  softPending_ = false;
  pendingSoft_ = 0;
  if (loneDot_ && straightDots_ && !clipped_) {
    loneDot_ = false;
    const DeviceBox& box = loneDotBox_;
    if (!dotsWritten_) cairo_surface_flush(cairo_get_target(cr_));
    acplFillDot(dotPixels_, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1, softColor_);
    dotsWritten_ = true;
    return;
  }
  traceLoneDot();
  markDotsWritten();
  canvas_.setColor(softColor_[0], softColor_[1], softColor_[2], softColor_[3]);
  // Shapes that overlap must not ink each other twice.
  canvas_.setEvenOdd(false);
  canvas_.fill();
  canvas_.setEvenOdd(true);
}

void AcPlPainter::markDotsWritten() {
  if (!dotsWritten_) return;
  dotsWritten_ = false;
  cairo_surface_mark_dirty(cairo_get_target(cr_));
}

void AcPlPainter::paintDot(const DeviceBox& box) {
  beginSoftFill(kDotInk * (look_.highlighted ? 0.5 : 1.0));
  // The ink of strokes that run under a pixel: the shape's box widened by its line (the box
  // reaches a pixel further, for antialiasing).
  if (pendingSoft_ == 1) {
    loneDot_ = true;
    loneDotBox_ = box;
  } else {
    canvas_.rectangle(box.left + 1, box.top + 1, box.right - box.left - 2,
                      box.bottom - box.top - 2);
  }
}

void AcPlPainter::paintTextBox(const AcGiTextPrimitive& text) {
  const AcGeVector3d up = text.normal.crossProduct(text.direction).normal();
  const AcGeVector3d along = text.direction * (text.backward ? -text.width : text.width);
  const AcGeVector3d rise = up * (text.upsideDown ? -text.height : text.height);
  beginSoftFill(kTextInk * (look_.highlighted ? 0.5 : 1.0));
  tracePath(
      {text.position, text.position + along, text.position + along + rise, text.position + rise},
      true);
}
