// Drawing a slide into a small square bitmap: the slide centred with its proportions kept, each
// vector in its colour with a pen of its own, and a one-pixel black frame about it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "host/win/paint.h"

namespace vexo {

// Pen moves of DrawSlideVector.
enum SlideVectorMode : int { kSlideMoveOnly = 0, kSlideLineOnly = 1, kSlideMoveAndLine = 2 };

// Draws one vector of slide units into a bitmap of `size` pixels: mode 0 moves the pen to the
// from point, 1 draws a line to the to point, 2 does both. Colour number 0 draws black.
void DrawSlideVector(CDC& dc, int colour, int fromX, int fromY, int toX, int toY, double scale,
                     int xOffset, int yOffset, int size, int mode);

// The slide drawn on white in a memory context of size × size pixels; null when the bytes are
// not a level-2 slide or are shorter than its header. A record cut off by the end of the bytes
// ends the drawing.
std::unique_ptr<CDC> RenderSlide(std::span<const std::uint8_t> bytes, int size);

}  // namespace vexo
