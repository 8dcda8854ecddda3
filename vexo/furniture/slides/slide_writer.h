// Slide files written from vectors: the 31-byte header of a level-2 slide, a colour record where
// the colour changes, one vector record per vector, and the end record.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vexo {

// One vector in slide units (0 to 32767, so that the record's first byte stays a vector's);
// colour 0 leaves the colour as it is.
struct SlideVector {
  int colour = 0;
  std::uint16_t fromX = 0, fromY = 0, toX = 0, toY = 0;
};

// The slide file's bytes for a coordinate space of highX by highY dots. The aspect ratio, the
// hardware fill and the test number are written as zeros: readers here do not use them.
std::string SlideFileBytes(std::uint16_t highX, std::uint16_t highY,
                           std::span<const SlideVector> vectors);

}  // namespace vexo
