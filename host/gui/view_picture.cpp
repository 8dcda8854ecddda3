#include "host/gui/view_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/db/highlight.h"
#include "host/gui/image_cairo.h"
#include "host/plot/drawingpicture.h"
#include "host/plot/drawingresolver.h"
#include "host/plot/tiled_painter.h"

namespace {

// Entities captured into one list before it is painted.
constexpr std::size_t kBatch = 4096;
// Pixels outside a strip whose entities may still reach into it (wide lines, text).
constexpr int kReach = 4;

// The whole-pixel shift between two views of one size and scale, or false.
bool pixelShift(const PxaView& from, const PxaView& to, int& dx, int& dy) {
  if (from.pixelWidth() != to.pixelWidth() || from.pixelHeight() != to.pixelHeight() ||
      from.height() != to.height())
    return false;
  const double px = (to.centreX() - from.centreX()) / to.pixelSize();
  const double py = (from.centreY() - to.centreY()) / to.pixelSize();
  dx = static_cast<int>(std::lround(px));
  dy = static_cast<int>(std::lround(py));
  return std::abs(px - dx) < 1e-3 && std::abs(py - dy) < 1e-3 && std::abs(dx) < to.pixelWidth() &&
         std::abs(dy) < to.pixelHeight();
}

// Moves the picture against a pan in place: pixel (x, y) takes the one at (x + dx, y + dy). What
// comes in from outside keeps its old pixels, for the strips drawn next to cover.
void shiftAgainstPan(QImage& image, int dx, int dy) {
  const int w = image.width(), h = image.height();
  const std::size_t bytes = std::size_t(w - std::abs(dx)) * sizeof(std::uint32_t);
  const int fromColumn = std::max(0, dx), toColumn = std::max(0, -dx);
  // A picture shared with a copy of it is copied here, once.
  unsigned char* const bits = image.bits();
  const std::size_t stride = image.bytesPerLine();
  const auto moveRow = [&](int row) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(bits + (row + dy) * stride);
    auto* to = reinterpret_cast<std::uint32_t*>(bits + row * stride);
    std::memmove(to + toColumn, from + fromColumn, bytes);
  };
  // Rows are read before they are written over.
  if (dy > 0)
    for (int row = 0; row < h - dy; ++row) moveRow(row);
  else
    for (int row = h - 1; row >= -dy; --row) moveRow(row);
}

}  // namespace

PxaViewPicture::PxaViewPicture(std::uint32_t background) : background_(background) {}

PxaViewPicture::~PxaViewPicture() = default;

void PxaViewPicture::show(AcDbDatabase* database, const PxaView& view) {
  int dx = 0, dy = 0;
  if (stale_ || database != database_ || image_.isNull() || highlights_ != pxaHighlightChanges() ||
      !pixelShift(drawn_, view, dx, dy)) {
    redraw(database, view);
    return;
  }
  captured_ = 0;
  drawnLast_ = Drawn::kNothing;
  if (dx == 0 && dy == 0) return;
  drawnLast_ = Drawn::kPan;
  // What stays moves against the view; the strips that come in are drawn over what they held.
  const int w = view.pixelWidth(), h = view.pixelHeight();
  shiftAgainstPan(image_, dx, dy);
  drawn_ = view;
  if (dx > 0) drawPixels(database, view, w - dx, 0, dx, h);
  if (dx < 0) drawPixels(database, view, 0, 0, -dx, h);
  if (dy > 0) drawPixels(database, view, 0, h - dy, w, dy);
  if (dy < 0) drawPixels(database, view, 0, 0, w, -dy);
}

void PxaViewPicture::redraw(AcDbDatabase* database, const PxaView& view) {
  database_ = database;
  resolver_ = std::make_unique<AcPlDrawingResolver>(database);
  image_ = QImage(view.pixelWidth(), view.pixelHeight(), QImage::Format_ARGB32_Premultiplied);
  drawn_ = view;
  stale_ = false;
  highlights_ = pxaHighlightChanges();
  captured_ = 0;
  drawnLast_ = Drawn::kWhole;
  drawPixels(database, view, 0, 0, view.pixelWidth(), view.pixelHeight());
}

void PxaViewPicture::drawPixels(AcDbDatabase* database, const PxaView& view, int left, int top,
                                int width, int height) {
  double x1, y1, x2, y2;
  view.pixelToWorld(left - kReach, top + height + kReach, x1, y1);
  view.pixelToWorld(left + width + kReach, top - kReach, x2, y2);
  PxaImageCairo cr(image_);
  cairo_rectangle(cr.get(), left, top, width, height);
  cairo_clip(cr.get());
  cairo_set_source_rgb(cr.get(), ((background_ >> 16) & 0xFF) / 255.0,
                       ((background_ >> 8) & 0xFF) / 255.0, (background_ & 0xFF) / 255.0);
  cairo_paint(cr.get());
  cairo_surface_flush(cairo_get_target(cr.get()));
  AcPlPictureOptions options;
  options.resolver = resolver_.get();
  options.background = background_;
  std::size_t captured = 0;
  {
    AcPlTiledPainter painter(cairo_get_target(cr.get()), {left, top, width, height},
                             acplViewPicture(view), options);
    acplCaptureWindow(
        database, {x1, y1}, {x2, y2}, view.pixelSize(),
        [&](AcGiDisplayList& list) {
          if (listener_) listener_(list);
          painter.take(list);
        },
        kBatch, &captured);
  }
  cairo_surface_mark_dirty(cairo_get_target(cr.get()));
  captured_ += static_cast<int>(captured);
}
