// Drawing a slide into a small square bitmap: the slide centred with its proportions kept, each
// vector in its colour with a pen of its own, and a one-pixel black frame about it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "host/win/slide_bitmap.h"

namespace vexo {

// The slide drawn on white in a memory context of size × size pixels; null when the bytes are
// not a level-2 slide or are shorter than its header. A record cut off by the end of the bytes
// ends the drawing; a fill vertex whose y has its top bit set starts or ends a fill.
inline std::unique_ptr<CDC> RenderSlide(std::span<const std::uint8_t> bytes, int size) {
  return pxaRenderSlideBitmap(bytes, size, AcGiSlideFillMarker::kTopBit);
}

}  // namespace vexo
