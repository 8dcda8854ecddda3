/*
 * Turns a slide's records into pen moves and lines on a canvas. acgiDrawSlideSquare checks the
 * header, derives the scale from the slide's high dots, feeds the records to a painter and draws
 * the frame last, over the slide's own lines. The painter carries the state between records: the
 * last point, the current colour and the number of vertices in the fill. Its vectors and fill
 * edges go through acgiDrawSlideVector, which maps slide units to pixels.
 */
#include "host/gi/slide_square.h"

#include <algorithm>

#include "host/gi/color.h"
#include "host/gi/slide_records.h"

namespace {

std::uint32_t slidePenRgb(int colour) {
  // The range is checked before the cast: in eight bits 256 would wrap to 0.
  if (colour <= 0 || colour > 255) return 0;
  return AcCmEntityColor::lookUpRGB(static_cast<std::uint8_t>(colour));
}

// The slide's records drawn as they come: the last point followed, fills as open outlines.
class SlideSquarePainter : public AcGiSlideRecordSink {
 public:
  SlideSquarePainter(AcGiSlideCanvas& canvas, const AcGiSlideSquare& square,
                     AcGiSlideFillMarker marker)
      : canvas_(canvas), square_(square), marker_(marker) {}

  void vector(std::uint16_t fromX, std::uint16_t fromY, std::uint16_t toX,
              std::uint16_t toY) override {
    line(fromX, fromY, toX, toY);
    // The next relative record counts from this vector's start, not from its end.
    lastX_ = fromX, lastY_ = fromY;
  }
  void offsetVector(int fromDx, int fromDy, int toDx, int toDy) override {
    // Both ends are offsets from the old last point, so it is replaced only after the line is
    // drawn.
    const int fromX = lastX_ + fromDx, fromY = lastY_ + fromDy;
    line(fromX, fromY, lastX_ + toDx, lastY_ + toDy);
    lastX_ = fromX, lastY_ = fromY;
  }
  void commonEndpoint(int dx, int dy) override {
    const int toX = lastX_ + dx, toY = lastY_ + dy;
    line(lastX_, lastY_, toX, toY);
    lastX_ = toX, lastY_ = toY;
  }
  void solidFill(std::uint16_t x, std::uint16_t y) override {
    // A marker record gives no vertex. It resets the count, so that the next vertex moves the pen
    // instead of drawing a line from the previous fill.
    if (marks(y)) {
      vertices_ = 0;
      return;
    }
    acgiDrawSlideVector(canvas_, square_, colour_, x, y, x, y,
                        vertices_++ == 0 ? kSlideMoveOnly : kSlideLineOnly);
  }
  void colour(int index) override {
    if (index != 0) colour_ = index;
  }

 private:
  bool marks(std::uint16_t y) const {
    // The two rules differ for y = 32767 alone: its top bit is clear, yet it meets the second
    // limit.
    return marker_ == AcGiSlideFillMarker::kTopBit ? (y & 0x8000) != 0 : y >= 32767;
  }
  void line(int fromX, int fromY, int toX, int toY) {
    acgiDrawSlideVector(canvas_, square_, colour_, fromX, fromY, toX, toY, kSlideMoveAndLine);
  }

  AcGiSlideCanvas& canvas_;
  const AcGiSlideSquare& square_;
  AcGiSlideFillMarker marker_;
  int lastX_ = 0, lastY_ = 0;
  int colour_ = 0;
  int vertices_ = 0;
};

void drawSlideFrame(AcGiSlideCanvas& canvas, int side) {
  canvas.moveTo(0, 0);
  canvas.lineTo(0, side - 1, 0);
  canvas.lineTo(side - 1, side - 1, 0);
  canvas.lineTo(side - 1, 0, 0);
  canvas.lineTo(0, 0, 0);
}

}  // namespace

AcGiSlideSquare::AcGiSlideSquare(std::uint16_t highX, std::uint16_t highY, int size)
    : side(size) {
  const int larger = std::max(highX, highY);
  // For 640 x 480 dots and a side of 100 the scale is 0.15625 and the offsets are 0 and 12, so y 0
  // lands on row 88 and y 480 on row 13. The test for zero avoids a division when both dots are 0.
  scale = larger == 0 ? side : static_cast<double>(side) / larger;
  xOffset = static_cast<int>((side - highX * scale) / 2);
  yOffset = static_cast<int>((side - highY * scale) / 2);
}

int AcGiSlideSquare::column(int x) const { return static_cast<int>(x * scale + xOffset + 0.5); }

int AcGiSlideSquare::row(int y) const {
  return side - static_cast<int>(y * scale + yOffset + 0.5);
}

void acgiDrawSlideVector(AcGiSlideCanvas& canvas, const AcGiSlideSquare& square, int colour,
                         int fromX, int fromY, int toX, int toY, int mode) {
  const int x1 = square.column(fromX), y1 = square.row(fromY);
  int x2 = square.column(toX);
  const int y2 = square.row(toY);
  if (x1 == x2 && y1 == y2) ++x2;
  if (mode == kSlideMoveOnly || mode == kSlideMoveAndLine) canvas.moveTo(x1, y1);
  if (mode == kSlideLineOnly || mode == kSlideMoveAndLine) canvas.lineTo(x2, y2, slidePenRgb(colour));
}

bool acgiDrawSlideSquare(std::span<const std::uint8_t> slide, int side, AcGiSlideFillMarker marker,
                         AcGiSlideCanvas& canvas) {
  AcGiSlideDots dots;
  if (side <= 0 || slide.size() < kAcGiSlideHeaderSize ||
      acgiSlideHeader(slide, &dots) != AcGiSlideRead::kRead) return false;
  const AcGiSlideSquare square(dots.x, dots.y, side);
  SlideSquarePainter painter(canvas, square, marker);
  acgiReadSlideRecords(slide, painter);
  drawSlideFrame(canvas, side);
  return true;
}
