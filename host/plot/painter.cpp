/*
 * Turns display-list primitives into strokes and fills on a canvas, in device pixels. For a
 * primitive, paint resolves the traits into look_, drops what is hidden or outside the window,
 * puts the clip in force, then draws a dot or visits the shape, whose overload ends in a stroke or
 * a fill. Strokes gather in the canvas's path until the pen or the clip changes, a fill begins or
 * the path grows long, so code that starts another path has to flush first. In the shaded modes
 * shells and meshes only queue faces, which finish sorts and paints, so finish comes after the
 * last paint.
 */
#include "host/plot/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/gi/tessellate.h"
#include "host/gi/wide_outline.h"

AcPlPainter::AcPlPainter(cairo_t* cr, const AcPlPictureView& view,
                         const AcPlPictureOptions& options)
    : AcPlPainter(std::make_unique<AcPlCairoCanvas>(cr), nullptr, view, options) {}

AcPlPainter::AcPlPainter(AcPlCanvas& canvas, const AcPlPictureView& view,
                         const AcPlPictureOptions& options)
    : AcPlPainter(nullptr, &canvas, view, options) {}

// The initialisers depend on each other in the order the class declares the members: canvas_ reads
// ownCanvas_, cr_ reads canvas_, and raster_ reads cr_. One of own and canvas has to be non-null.
// Without a cairo context, or on a surface that is not an image, raster_ is false and no detail is
// left out.
AcPlPainter::AcPlPainter(std::unique_ptr<AcPlCairoCanvas> own, AcPlCanvas* canvas,
                         const AcPlPictureView& view, const AcPlPictureOptions& options)
    : ownCanvas_(std::move(own)),
      canvas_(canvas ? *canvas : *ownCanvas_),
      cr_(canvas_.cairo()),
      raster_(cr_ && cairo_surface_get_type(cairo_get_target(cr_)) == CAIRO_SURFACE_TYPE_IMAGE &&
              !options.fullDetail),
      window_{0, 0, double(view.widthPixels), double(view.heightPixels)},
      view_(view),
      options_(options),
      scale_(view.heightPixels / view.height) {
  const std::uint32_t bg = options.background;
  // The weighted brightness runs from 0 to 255. Pure red gives 76.5 and counts as dark, pure green
  // gives 150.45 and counts as light; rgbOf picks white or black from this.
  darkBackground_ =
      ((bg >> 16) & 0xFF) * 0.3 + ((bg >> 8) & 0xFF) * 0.59 + (bg & 0xFF) * 0.11 < 128;
  // Other canvases start with butt caps and round joins of their own.
  if (cr_) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  }
  // Holes in faces rely on the even-odd rule, so code that switches it off for a fill has to
  // switch it back on.
  canvas_.setEvenOdd(true);
}

void AcPlPainter::paint(const AcGiDisplayList& whole) {
  AcGiDisplayList storage;
  // The expanded list may live in storage, which therefore has to stay in scope until painting
  // ends.
  const AcGiDisplayList& list = acgiExpanded(whole, storage);
  std::vector<std::uint32_t> all(list.primitives.size());
  for (std::uint32_t i = 0; i < all.size(); ++i) all[i] = i;
  paint(list, all);
}

void AcPlPainter::paint(const AcGiDisplayList& list, const std::vector<std::uint32_t>& only) {
  // Text primitives hold just an index into the list, so list_ has to be set before any shape is
  // visited.
  list_ = &list;
  lookUpTraitsOf(list);
  straightDots_ = raster_ && acplDotPixelsOf(cr_, dotPixels_);
  int clip = -1;
  for (std::uint32_t index : only) {
    // The top bit is a mark and the rest is the index: 0x80000005 strokes what waits and then
    // paints primitive 5.
    if (index & kNewStroke) flush();
    paintPrimitive(list.primitives[index & ~kNewStroke], clip);
  }
  // What still waits belongs under the clip in force, so it is stroked before the restore. The
  // restore also brings back an older colour and width, which is why penSet_ is cleared below.
  flush();
  if (clip >= 0) canvas_.restore();
  clipped_ = false;
  penSet_ = false;
  list_ = nullptr;
}

// Clip is the clip region in force, changed as the primitive asks.
void AcPlPainter::paintPrimitive(const AcGiPrimitive& primitive, int& clip) {
  look_ = cachedLookOf(primitive.traits);
  if (!look_.visible) return;
  DeviceBox box;
  const bool boxed = deviceBox(primitive, box);
  if (boxed && !inWindow(box)) {
    // A text seen edge-on counts as left out wherever it stands.
    cairo_matrix_t unused;
    if (const AcGiTextPrimitive* text = list_->textOf(primitive);
        text && !textMatrix(*text, unused))
      ++skipped_;
    return;
  }
  // At most one saved canvas state is open at a time. Pending strokes go out under the old clip
  // first, and the old state is restored before the new one is saved, since clipping can only
  // narrow a region and not widen it again.
  if (primitive.clip != clip) {
    flush();
    if (clip >= 0) canvas_.restore();
    penSet_ = false;
    clip = primitive.clip;
    clipped_ = clip >= 0;
    if (clip >= 0) {
      canvas_.save();
      applyClip(*list_, clip);
    }
  }
  filled_ = primitive.traits->fillType == kAcGiFillAlways;
  if (boxed && drawnAsDot(primitive, box))
    paintDot(box);
  else
    acgiVisit(*this, primitive.shape);
}

void AcPlPainter::lookUpTraitsOf(const AcGiDisplayList& list) {
  // Looks are keyed by the address of their traits. Holding the set through looksOf_ keeps those
  // addresses from being reused by another set while the cache lives.
  if (looksOf_ == list.traitsSet) return;
  looks_.clear();
  looksOf_ = list.traitsSet;
}

const AcPlPainter::Look& AcPlPainter::cachedLookOf(const AcGiCapturedTraits* traits) {
  auto it = looks_.find(traits);
  // References into an unordered_map survive later insertions, so the returned look stays valid
  // until lookUpTraitsOf clears the cache.
  if (it == looks_.end()) it = looks_.emplace(traits, lookOf(*traits)).first;
  return it->second;
}

// Strokes of one colour and width need not be apart: cairo strokes them as one path, a bounded
// number of points at a time.
void AcPlPainter::beginStroke() {
  // The limit is tested before a primitive joins, so the path can pass 16384 points by the length
  // of the last one. tracePath does the counting.
  constexpr std::size_t kMostPendingPoints = 1 << 14;
  const bool samePen = penSet_ && pen_.red == look_.red && pen_.green == look_.green &&
                       pen_.blue == look_.blue && pen_.lineWidth == look_.lineWidth &&
                       pen_.highlighted == look_.highlighted;
  // With the same pen and room left, the caller simply adds its points to the waiting path.
  if (pending_ && samePen && pendingPoints_ < kMostPendingPoints) return;
  flush();
  if (!samePen || !penSet_) {  // a flush of a highlighted stroke lets its pen go
    canvas_.setColor(look_.red, look_.green, look_.blue, 1.0);
    canvas_.setLineWidth(look_.lineWidth);
    setHighlightDashes(look_.highlighted);
    pen_ = look_;
    penSet_ = true;
  }
  pending_ = true;
  pendingPoints_ = 0;
}

void AcPlPainter::beginFill(const AcCmEntityColor* faceColor) {
  // The waiting path needs its own colour, so it is stroked before the source changes. The pen is
  // then marked unset, because the canvas now holds the fill's colour and the next stroke has to
  // set its own again.
  flush();
  setSource(faceColor);
  penSet_ = false;
}

// The screen's highlight: dashes of a few pixels, whatever the drawing's scale.
void AcPlPainter::setHighlightDashes(bool on) {
  static constexpr double kDashes[] = {6.0, 4.0};
  if (on)
    canvas_.setDashes(kDashes, 2);
  else
    canvas_.setDashes(nullptr, 0);
}

void AcPlPainter::flush() {
  // A stroke and a soft fill do not wait together: beginSoftFill flushes a pending stroke, and
  // beginStroke comes through here before it starts a new path. Pixels written directly are
  // reported to cairo before it strokes.
  flushSoftFill();
  markDotsWritten();
  if (!pending_) return;
  canvas_.stroke();
  pending_ = false;
  pendingPoints_ = 0;
  if (pen_.highlighted) {  // no dashes left for strokes that do not ask for them
    setHighlightDashes(false);
    penSet_ = false;
  }
}

// Replaces by-layer values with those of the layer, then turns the result into pixels and colour
// channels from 0 to 1. Without a resolver the layer is not consulted: the look stays visible and
// its linetype null, which draws as continuous.
AcPlPainter::Look AcPlPainter::lookOf(const AcGiCapturedTraits& traits) const {
  Look look;
  AcCmEntityColor color = traits.color;
  AcGiObjectId linetypeId = traits.linetypeId;
  AcGiLineWeight lineWeight = traits.lineWeight;
  const AcGiTraitsResolver* resolver = options_.resolver;
  if (resolver) {
    AcCmEntityColor layerColor;
    layerColor.setColorIndex(7);
    AcGiObjectId layerLinetype;
    AcGiLineWeight layerLineWeight = kLnWtByLwDefault;
    look.visible =
        resolver->layerTraits(traits.layerId, layerColor, layerLinetype, layerLineWeight);
    if (color.isByLayer()) color = layerColor;
    // A null linetype id falls back to the layer's just as an explicit by-layer one does.
    if (linetypeId.isNull() || resolver->isByLayerLinetype(linetypeId)) linetypeId = layerLinetype;
    if (lineWeight == kLnWtByLayer) lineWeight = layerLineWeight;
    look.linetype = resolver->linetype(linetypeId);
    look.linetypeScale = traits.linetypeScale * resolver->globalLinetypeScale();
  }
  if (traits.highlighted) {
    look.highlighted = true;
    // The highlight's dashes are set on the canvas in pixels, so the drawing's own linetype must
    // not break up the line as well.
    look.linetype = nullptr;
  }
  const double defaultWeight = 25;  // hundredths of a millimetre
  // Negative weights are symbolic values rather than widths, and whichever is left after the layer
  // lookup takes the default. A weight of 50 at 300 dots per inch gives 50 / 100 / 25.4 * 300,
  // about 5.9 pixels; nothing is thinner than one pixel.
  const double weight = lineWeight >= 0 ? static_cast<double>(lineWeight) : defaultWeight;
  look.lineWidth =
      options_.showLineweights ? std::max(1.0, weight / 100.0 / 25.4 * options_.dotsPerInch) : 1.0;
  const std::uint32_t rgb = rgbOf(color);
  look.red = ((rgb >> 16) & 0xFF) / 255.0;
  look.green = ((rgb >> 8) & 0xFF) / 255.0;
  look.blue = (rgb & 0xFF) / 255.0;
  return look;
}

// A face's own colour, or the primitive's resolved colour when the face has none of its own.
void AcPlPainter::setSource(const AcCmEntityColor* faceColor) {
  const double alpha = look_.highlighted ? 0.5 : 1.0;
  if (!faceColor || faceColor->isByLayer() || faceColor->isByBlock()) {
    canvas_.setColor(look_.red, look_.green, look_.blue, alpha);
    return;
  }
  const std::uint32_t rgb = rgbOf(*faceColor);
  canvas_.setColor(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                   (rgb & 0xFF) / 255.0, alpha);
}

// Colour 7, the colours that name no colour and a monochrome plot draw in the contrast of the
// background.
std::uint32_t AcPlPainter::rgbOf(const AcCmEntityColor& color) const {
  if (!options_.monochrome && (color.isByColor() || (color.isByACI() && color.colorIndex() != 7))) {
    return (std::uint32_t{color.red()} << 16) | (std::uint32_t{color.green()} << 8) | color.blue();
  }
  return darkBackground_ ? 0xFFFFFF : 0x000000;
}

void AcPlPainter::applyClip(const AcGiDisplayList& list, int clip) {
  // A clip applies together with its ancestors: each polygon on the way up to the root, whose
  // parent is negative, narrows the region further.
  for (int c = clip; c >= 0; c = list.clips[c].parent) {
    tracePath(list.clips[c].polygon, true);
    canvas_.clip();
  }
}

// Maps drawing units to pixels around the view's centre, with y turned to run downwards. At 800 by
// 600 pixels, a scale of 2 and a centre at the origin, the point (10, 20) lands at (420, 260).
void AcPlPainter::devicePoint(const AcGePoint3d& point, double& x, double& y) const {
  double shrink = 1;
  if (const double eye = options_.perspectiveEye; eye > 0) {
    // Points behind the eye are kept just in front of it.
    const double distance = std::max(eye + options_.perspectiveFront - point.z, eye * 0.01);
    shrink = eye / distance;
  }
  x = (point.x - view_.center.x) * shrink * scale_ + view_.widthPixels / 2.0;
  y = view_.heightPixels / 2.0 - (point.y - view_.center.y) * shrink * scale_;
}

void AcPlPainter::tracePath(const std::vector<AcGePoint3d>& points, bool closed) {
  pendingPoints_ += points.size();
  // The new sub-path leaves no current point, so the first lineTo acts as a move and no line joins
  // this run to the one traced before it.
  canvas_.newSubPath();
  for (const AcGePoint3d& point : points) {
    double x, y;
    devicePoint(point, x, y);
    canvas_.lineTo(x, y);
  }
  if (closed) canvas_.closePath();
}

void AcPlPainter::strokeLines(const std::vector<AcGePoint3d>& path, bool closed) {
  if (path.size() < 2) return;
  if (!look_.linetype || look_.linetype->isContinuous()) {
    beginStroke();
    tracePath(path, closed);
    return;
  }
  std::vector<AcGePoint3d> open = path;
  // Dashes are laid along an open path, so the closing side is added as an ordinary segment.
  if (closed) open.push_back(path.front());
  AcGiDashes dashes;
  acgiApplyLinetype(open, *look_.linetype, look_.linetypeScale, 2 * view_.pixelSize(), dashes);
  beginStroke();
  for (const auto& run : dashes.runs) tracePath(run, false);
  if (dashes.dots.empty() && dashes.marks.empty()) return;
  // The dots begin paths of their own, which would discard the dashes still waiting. They fill in
  // the colour beginStroke has set; a highlighted look has no linetype and does not come this far.
  flush();
  for (const AcGePoint3d& dot : dashes.dots) {
    double x, y;
    devicePoint(dot, x, y);
    canvas_.newPath();
    canvas_.circle(x, y, std::max(0.75, look_.lineWidth / 2));
    canvas_.fill();
  }
  paintMarks(dashes.marks);
}

void AcPlPainter::fillOutline(const std::vector<AcGePoint3d>& outline) {
  beginFill();
  canvas_.newPath();
  tracePath(outline, true);
  canvas_.fill();
}

void AcPlPainter::operator()(const AcGiPolylinePrimitive& p) { strokeLines(p.points, false); }

void AcPlPainter::operator()(const AcGiPolygonPrimitive& p) {
  if (filled_)
    fillOutline(p.points);
  else
    strokeLines(p.points, true);
}

void AcPlPainter::operator()(const AcGiPlinePrimitive& p) {
  const std::size_t n = p.points.size();
  const std::size_t segments = p.closed ? n : n - 1;
  // A line without width whose pattern runs through its vertices becomes one path, so the dashes
  // carry on around the corners.
  if (!p.isWide() && !p.linetypeBySegment) {
    std::vector<AcGePoint3d> path{p.points.front()};
    for (std::size_t i = 0; i < segments; ++i) {
      acgiAppendBulgePoints(p.points[i], p.points[(i + 1) % n], p.bulges[i], p.normal, deviation(),
                            path);
    }
    // The last segment of a closed line ends on the first point again, and closing the path
    // already draws back to it.
    if (p.closed) path.pop_back();
    strokeLines(path, p.closed);
    return;
  }
  // Segments without width are lines; the others fill their outline as one area.
  std::vector<AcGePoint3d> centre;
  // Also reached when the linetype goes by segment: stroking each segment on its own starts the
  // pattern afresh at each vertex.
  for (std::size_t i = 0; i < segments; ++i) {
    if (p.startWidth(i) > 0 || p.endWidth(i) > 0) continue;
    centre.assign(1, p.points[i]);
    acgiAppendBulgePoints(p.points[i], p.points[(i + 1) % n], p.bulges[i], p.normal, deviation(),
                          centre);
    strokeLines(centre, false);
  }
  const auto outlines = acgiWideOutlines(p, deviation());
  if (outlines.empty()) return;
  beginFill();
  canvas_.newPath();
  for (const auto& outline : outlines) tracePath(outline, true);
  // Outlines that overlap would cancel out under the even-odd rule and leave gaps; the nonzero
  // rule fills them as one area.
  canvas_.setEvenOdd(false);
  canvas_.fill();
  canvas_.setEvenOdd(true);
}

void AcPlPainter::operator()(const AcGiCirclePrimitive& p) {
  std::vector<AcGePoint3d> outline;
  acgiAppendArcPoints(p.center, p.normal, p.normal.perpVector() * p.radius, 2 * std::numbers::pi,
                      deviation(), outline);
  // The full turn ends where it began, and both branches below close the outline themselves.
  outline.pop_back();
  if (filled_)
    fillOutline(outline);
  else
    strokeLines(outline, true);
}

void AcPlPainter::operator()(const AcGiArcPrimitive& p) {
  std::vector<AcGePoint3d> outline;
  // Starting a sector at its centre makes the closed outline include both radii. Other closed arcs
  // close along their chord, and a simple arc stays open even when fill is on.
  if (p.arcType == kAcGiArcSector) outline.push_back(p.center);
  acgiAppendArcPoints(p.center, p.normal, p.startVector, p.sweepAngle, deviation(), outline);
  const bool closed = p.arcType != kAcGiArcSimple;
  if (filled_ && closed)
    fillOutline(outline);
  else
    strokeLines(outline, closed);
}

void AcPlPainter::operator()(const AcGiTextRef& p) { paintText(list_->texts[p.index]); }

// The face list holds a corner count followed by that many vertex indices, and a negative count
// marks a hole in the face before it. {4, 0, 1, 2, 3, -3, 4, 5, 6} is one quadrilateral with a
// triangular hole.
void AcPlPainter::paintFaces(const std::vector<AcGePoint3d>& vertices,
                             const std::vector<std::int32_t>& faceList,
                             const std::vector<std::uint8_t>& edgeVisibility,
                             const std::vector<AcCmEntityColor>& faceColors) {
  std::size_t edge = 0, face = 0;
  for (std::size_t i = 0; i < faceList.size();) {
    // One face and the holes that follow it.
    std::vector<std::vector<AcGePoint3d>> loops;
    do {
      const std::size_t count = static_cast<std::size_t>(std::abs(faceList[i]));
      std::vector<AcGePoint3d> loop;
      for (std::size_t k = 1; k <= count; ++k) loop.push_back(vertices[faceList[i + k]]);
      loops.push_back(std::move(loop));
      i += count + 1;
    } while (i < faceList.size() && faceList[i] < 0);
    if (filled_) {
      // Colours go by face, holes not counted. Tracing the holes into the same path lets the
      // even-odd rule cut them out.
      beginFill(face < faceColors.size() ? &faceColors[face] : nullptr);
      canvas_.newPath();
      for (const auto& loop : loops) tracePath(loop, true);
      canvas_.fill();
    } else {
      for (const auto& loop : loops) {
        // The edge number runs on through holes and faces and counts hidden edges too, as the
        // visibility flags are indexed that way. Edges beyond the end of the flags are drawn.
        for (std::size_t k = 0; k < loop.size(); ++k, ++edge) {
          if (edge < edgeVisibility.size() && !edgeVisibility[edge]) continue;
          strokeLines({loop[k], loop[(k + 1) % loop.size()]}, false);
        }
      }
    }
    ++face;
  }
}

void AcPlPainter::operator()(const AcGiShellPrimitive& p) {
  if (shaded()) {
    acplAppendFaces(p, faces_, options_.light);
    // The resize gives the current look just to the faces added now. With 10 faces waiting and 6
    // added, entries 10 to 15 take it, which keeps the two vectors in step.
    faceLooks_.resize(faces_.size(), look_);
    return;
  }
  paintFaces(p.vertices, p.faceList, p.edgeVisibility, p.faceColors);
}

void AcPlPainter::operator()(const AcGiMeshPrimitive& p) {
  if (shaded()) {
    acplAppendFaces(p, faces_, options_.light);
    faceLooks_.resize(faces_.size(), look_);
    return;
  }
  const std::uint32_t columns = p.columns;
  if (filled_) {
    std::vector<std::int32_t> faces;
    for (std::uint32_t r = 0; r + 1 < p.rows; ++r) {
      for (std::uint32_t c = 0; c + 1 < columns; ++c) {
        const auto at = static_cast<std::int32_t>(r * columns + c);
        // Each cell becomes a quadrilateral whose corners run around it. With 4 columns, row 1 and
        // column 2 give vertex 6 and the face {4, 6, 7, 11, 10}.
        faces.insert(faces.end(), {4, at, at + 1, at + 1 + static_cast<std::int32_t>(columns),
                                   at + static_cast<std::int32_t>(columns)});
      }
    }
    paintFaces(p.vertices, faces, {}, p.faceColors);
    return;
  }
  // Edges along the rows first, then along the columns.
  std::size_t edge = 0;
  for (std::uint32_t r = 0; r < p.rows; ++r) {
    for (std::uint32_t c = 0; c + 1 < columns; ++c, ++edge) {
      if (edge < p.edgeVisibility.size() && !p.edgeVisibility[edge]) continue;
      strokeLines({p.vertices[r * columns + c], p.vertices[r * columns + c + 1]}, false);
    }
  }
  for (std::uint32_t r = 0; r + 1 < p.rows; ++r) {
    for (std::uint32_t c = 0; c < columns; ++c, ++edge) {
      if (edge < p.edgeVisibility.size() && !p.edgeVisibility[edge]) continue;
      strokeLines({p.vertices[r * columns + c], p.vertices[(r + 1) * columns + c]}, false);
    }
  }
}

void AcPlPainter::finish() {
  flush();
  AcPlViewer viewer;
  viewer.perspective = options_.perspectiveEye > 0;
  // This is the same eye that devicePoint projects from, so the faces dropped as turned away match
  // the picture.
  viewer.eye.set(view_.center.x, view_.center.y,
                 options_.perspectiveFront + options_.perspectiveEye);
  acplDropBackFaces(faces_, viewer);
  // Nearer faces cover farther ones simply by being painted later. Sorting does not upset the
  // looks, because a face finds its own through its order field.
  acplSortFarToNear(faces_);
  for (const AcPlShadedFace& face : faces_) paintShadedFace(face);
  flush();
  penSet_ = false;
  faces_.clear();
  faceLooks_.clear();
}

// Flat: the face in its colour times its light; conceptual: the same, softer and lighter; both
// with their visible edges in a darker tone when the options want edges. Hidden: the background,
// and the visible edges in the face's colour.
void AcPlPainter::paintShadedFace(const AcPlShadedFace& face) {
  look_ = faceLooks_[face.order];
  const bool ownColor = !face.color.isByLayer() && !face.color.isByBlock();
  double red = look_.red, green = look_.green, blue = look_.blue;
  if (ownColor) {
    const std::uint32_t rgb = rgbOf(face.color);
    red = ((rgb >> 16) & 0xFF) / 255.0;
    green = ((rgb >> 8) & 0xFF) / 255.0;
    blue = (rgb & 0xFF) / 255.0;
  }
  // The edges of the face before may still wait, and they have to be down before this face covers
  // them. The flush also ends any highlight dashes, so the hairline below is solid.
  flush();
  penSet_ = false;
  if (options_.shadeMode == AcPlShadeMode::kFlat) {
    canvas_.setColor(red * face.light, green * face.light, blue * face.light, 1.0);
  } else if (options_.shadeMode == AcPlShadeMode::kConceptual) {
    // Even an unlit face keeps some tone: a full channel goes from 0.685 at light 0 to 1.0 at
    // light 1, and black is lifted to 0.3.
    const double light = 0.55 + 0.45 * face.light;
    auto soft = [light](double channel) { return 0.7 * channel * light + 0.3; };
    canvas_.setColor(soft(red), soft(green), soft(blue), 1.0);
  } else {
    const std::uint32_t bg = options_.background;
    canvas_.setColor(((bg >> 16) & 0xFF) / 255.0, ((bg >> 8) & 0xFF) / 255.0,
                     (bg & 0xFF) / 255.0, 1.0);
  }
  canvas_.newPath();
  for (const auto& loop : face.loops) tracePath(loop, true);
  // A hairline of the fill closes the seams between faces that meet.
  canvas_.fill(true);
  canvas_.setLineWidth(1.0);
  canvas_.stroke();
  const bool hidden = options_.shadeMode == AcPlShadeMode::kHidden;
  if (!hidden && !options_.faceEdges) return;
  const double edgeTone = hidden ? 1 : 0.4;
  // strokeLines takes its colour from look_, so the edge tone is written there; the line width and
  // linetype stay those of the primitive.
  look_.red = red * edgeTone;
  look_.green = green * edgeTone;
  look_.blue = blue * edgeTone;
  std::size_t edge = 0;
  for (const auto& loop : face.loops) {
    for (std::size_t k = 0; k < loop.size(); ++k, ++edge) {
      if (edge < face.edgeVisibility.size() && !face.edgeVisibility[edge]) continue;
      strokeLines({loop[k], loop[(k + 1) % loop.size()]}, false);
    }
  }
}

void AcPlPainter::operator()(const AcGiImagePrimitive& p) {
  flush();
  const int width = static_cast<int>(p.width), height = static_cast<int>(p.height);
  // Pixel (i, j) from the top-left lies at position + v + u i / width - v j / height.
  double x0, y0;
  devicePoint(p.position + p.v, x0, y0);
  cairo_matrix_t toDevice;
  // The signs of the y terms are turned because device y runs downwards. With a scale of 2, u =
  // (100, 0) and 50 pixels across, one image pixel covers 4 device pixels.
  cairo_matrix_init(&toDevice, p.u.x * scale_ / width, -p.u.y * scale_ / width,
                    -p.v.x * scale_ / height, p.v.y * scale_ / height, x0, y0);
  canvas_.image({width, height, p.pixels.data()}, toDevice);
}

void AcPlPainter::operator()(const AcGiInstancePrimitive&) {}  // lists are expanded first
void AcPlPainter::operator()(const AcGiSegmentsPrimitive&) {}

void AcPlPainter::operator()(const AcGiInfiniteLinePrimitive& p) {
  // This is the whole diagonal of the view in drawing units. For 800 by 600 pixels at a scale of 2
  // it is 500, so a base 100 from the centre gives a reach of 600, which carries a line of unit
  // direction past the picture's edge.
  const double halfDiagonal = std::hypot(view_.widthPixels, view_.heightPixels) / scale_;
  const AcGePoint3d centre(view_.center.x, view_.center.y, p.base.z);
  const double reach = halfDiagonal + p.base.distanceTo(centre);
  // A line that runs one way starts at its base instead of reaching backwards.
  const AcGePoint3d start = p.bothWays ? p.base - p.direction * reach : p.base;
  strokeLines({start, p.base + p.direction * reach}, false);
}
