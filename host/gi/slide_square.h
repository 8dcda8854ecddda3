// A slide drawn into a square picture of a given side in pixels: centred with its proportions
// kept, each vector a one-pixel line in the colour of its colour index, solid fills as open
// outlines through their vertices, and a black frame along the picture's edges.
#pragma once

#include <cstdint>
#include <span>

// Where a slide is drawn: pen moves and lines in pixels, rows from the top, as a device context
// takes them.
class AcGiSlideCanvas {
 public:
  virtual ~AcGiSlideCanvas() = default;
  virtual void moveTo(int x, int y) = 0;
  // A line from the pen to the point, in the colour (0xRRGGBB); the point becomes the pen's.
  virtual void lineTo(int x, int y, std::uint32_t rgb) = 0;
};

// Which y of a solid-fill record starts or ends a fill polygon.
enum class AcGiSlideFillMarker {
  kTopBit,      // y with its top bit set (32768 and above)
  kFrom32767,   // y of 32767 or more
};

// How slide units fall on the square: scale and offsets of the slide's high dots centred.
struct AcGiSlideSquare {
  AcGiSlideSquare(std::uint16_t highX, std::uint16_t highY, int side);
  int side;
  double scale;
  int xOffset, yOffset;
  int column(int x) const;  // from the left
  int row(int y) const;     // from the top: slide y grows upwards
};

// Pen moves of acgiDrawSlideVector.
enum AcGiSlideVectorMode : int { kSlideMoveOnly = 0, kSlideLineOnly = 1, kSlideMoveAndLine = 2 };

// One vector of slide units: mode 0 moves the pen to the from point, 1 draws a line to the to
// point, 2 does both. Two ends on one pixel draw one pixel further right, so that the line shows.
// Colour index 0 draws black.
void acgiDrawSlideVector(AcGiSlideCanvas& canvas, const AcGiSlideSquare& square, int colour,
                         int fromX, int fromY, int toX, int toY, int mode);

// Draws the slide into a square of `side` pixels (the canvas is white already); false, nothing
// drawn, when the bytes are no level-2 slide. A record cut off by the end of the bytes ends the
// drawing; nothing past them is read.
bool acgiDrawSlideSquare(std::span<const std::uint8_t> slide, int side, AcGiSlideFillMarker marker,
                         AcGiSlideCanvas& canvas);
