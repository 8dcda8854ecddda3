/*
 * Paints a slide's records into a square bitmap. RenderSlide checks the header, then feeds the
 * records to a SlidePainter, which carries the last point and the current colour from record to
 * record and passes each stroke to DrawSlideVector for scaling and pen work. The order of the
 * records therefore matters, as offsets count from what came before. The frame is drawn last, over
 * strokes that reach the edge.
 */
#include "vexo/furniture/slides/slide_render.h"

#include <algorithm>

#include "host/gi/color.h"
#include "host/gi/slide_records.h"

namespace vexo {
namespace {

COLORREF penColour(int colour) {
  if (colour <= 0 || colour > 255) return RGB(0, 0, 0);
  AcCmEntityColor entity;
  entity.setColorIndex(static_cast<std::int16_t>(colour));
  return RGB(entity.red(), entity.green(), entity.blue());
}

int toPixel(int value, double scale, int offset) {
  return static_cast<int>(value * scale + offset + 0.5);
}

// The slide's records drawn as they come: the last point followed, fills as open outlines.
class SlidePainter : public AcGiSlideRecordSink {
 public:
  SlidePainter(CDC& dc, AcGiSlideDots dots, int size) : dc_(dc), size_(size) {
    const int larger = std::max(dots.x, dots.y);
    // A slide of 200 by 100 dots at size 100 gets scale 0.5, x offset 0 and y offset 25. With 0 by
    // 0 dots the division is avoided.
    scale_ = larger == 0 ? size : static_cast<double>(size) / larger;
    xOffset_ = static_cast<int>((size - dots.x * scale_) / 2);
    yOffset_ = static_cast<int>((size - dots.y * scale_) / 2);
  }

  void vector(std::uint16_t fromX, std::uint16_t fromY, std::uint16_t toX,
              std::uint16_t toY) override {
    line(fromX, fromY, toX, toY);
    // The start, not the end, becomes the point that later offsets count from.
    lastX_ = fromX, lastY_ = fromY;
  }
  void offsetVector(int fromDx, int fromDy, int toDx, int toDy) override {
    // Both ends count from the old last point: at (10,10), offsets (1,2) and (5,0) draw (11,12) to
    // (15,10), and (11,12) is kept.
    const int fromX = lastX_ + fromDx, fromY = lastY_ + fromDy;
    line(fromX, fromY, lastX_ + toDx, lastY_ + toDy);
    lastX_ = fromX, lastY_ = fromY;
  }
  void commonEndpoint(int dx, int dy) override {
    const int toX = lastX_ + dx, toY = lastY_ + dy;
    line(lastX_, lastY_, toX, toY);
    // Here the end is kept, so that a chain of these records runs on.
    lastX_ = toX, lastY_ = toY;
  }
  void solidFill(std::uint16_t x, std::uint16_t y) override {
    if (y & 0x8000) {
      vertices_ = 0;
      return;
    }
    // The first vertex only moves the pen; each later one draws from where the pen stands.
    draw(x, y, x, y, vertices_++ == 0 ? kSlideMoveOnly : kSlideLineOnly);
  }
  void colour(int index) override {
    // Colour 0 keeps the current one; before the first colour record strokes are black.
    if (index != 0) colour_ = index;
  }

 private:
  void line(int fromX, int fromY, int toX, int toY) {
    draw(fromX, fromY, toX, toY, kSlideMoveAndLine);
  }
  void draw(int fromX, int fromY, int toX, int toY, int mode) {
    DrawSlideVector(dc_, colour_, fromX, fromY, toX, toY, scale_, xOffset_, yOffset_, size_, mode);
  }

  CDC& dc_;
  int size_;
  double scale_ = 1;
  int xOffset_ = 0, yOffset_ = 0;
  int lastX_ = 0, lastY_ = 0;
  int colour_ = 0;
  int vertices_ = 0;
};

void drawFrame(CDC& dc, int size) {
  dc.MoveTo(0, 0);
  dc.LineTo(0, size - 1);
  dc.LineTo(size - 1, size - 1);
  dc.LineTo(size - 1, 0);
  dc.LineTo(0, 0);
}

}  // namespace

void DrawSlideVector(CDC& dc, int colour, int fromX, int fromY, int toX, int toY, double scale,
                     int xOffset, int yOffset, int size, int mode) {
  CPen pen(PS_SOLID, 1, penColour(colour));
  CPen* previous = dc.SelectObject(&pen);
  const int x1 = toPixel(fromX, scale, xOffset), y1 = toPixel(fromY, scale, yOffset);
  int x2 = toPixel(toX, scale, xOffset);
  const int y2 = toPixel(toY, scale, yOffset);
  // GDI leaves out a line's last pixel, so a vector that shrinks to one point would vanish; it is
  // given one pixel of width.
  if (x1 == x2 && y1 == y2) ++x2;
  // A slide's y grows upward and the bitmap's downward, hence size - y.
  if (mode == kSlideMoveOnly || mode == kSlideMoveAndLine) dc.MoveTo(x1, size - y1);
  if (mode == kSlideLineOnly || mode == kSlideMoveAndLine) dc.LineTo(x2, size - y2);
  // The pen must leave the context before it is destroyed, and drawFrame draws with the pen put
  // back here.
  dc.SelectObject(previous);
}

std::unique_ptr<CDC> RenderSlide(std::span<const std::uint8_t> bytes, int size) {
  AcGiSlideDots dots;
  if (size <= 0 || bytes.size() < kAcGiSlideHeaderSize ||
      acgiSlideHeader(bytes, &dots) != AcGiSlideRead::kRead)
    return nullptr;
  auto dc = std::make_unique<CDC>();
  dc->CreateCompatibleDC();
  dc->CreateCompatibleBitmap(size, size);
  SlidePainter painter(*dc, dots, size);
  acgiReadSlideRecords(bytes, painter);
  drawFrame(*dc, size);
  return dc;
}

}  // namespace vexo
