/*
 * Builds a slide file in memory from a list of vectors: a fixed header, the records in the order
 * given, and an end record.
 */
#include "vexo/furniture/slides/slide_writer.h"

#include <algorithm>

#include "host/gi/slide_records.h"

namespace vexo {
namespace {

constexpr char kTypeIndicator = 0x56;
constexpr char kLevel = 2;
// Words are stored low byte first, so this limit keeps a coordinate's high byte at 7F or below,
// apart from the FF and FC that mark the other records.
constexpr std::uint16_t kMostCoordinate = 0x7FFF;

void putSlideWord(std::string& bytes, std::uint16_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

void putSlideRecord(std::string& bytes, int low, int high) {
  bytes += static_cast<char>(low);
  bytes += static_cast<char>(high);
}

}  // namespace

std::string SlideFileBytes(std::uint16_t highX, std::uint16_t highY,
                           std::span<const SlideVector> vectors) {
  std::string bytes(kAcGiSlideIdentification);
  bytes.resize(17, '\0');
  bytes += kTypeIndicator;
  bytes += kLevel;
  putSlideWord(bytes, highX);
  putSlideWord(bytes, highY);
  // 23 bytes stand so far; the 8 that remain are zeros.
  bytes.resize(kAcGiSlideHeaderSize, '\0');
  int colour = 0;
  for (const SlideVector& v : vectors) {
    // A number outside 1 to 255 writes no record, so such a vector is drawn in the colour of the
    // one before it.
    if (v.colour > 0 && v.colour <= 255 && v.colour != colour) {
      colour = v.colour;
      putSlideRecord(bytes, colour, 0xFF);
    }
    for (std::uint16_t value : {v.fromX, v.fromY, v.toX, v.toY})
      putSlideWord(bytes, std::min(value, kMostCoordinate));
  }
  putSlideRecord(bytes, 0, 0xFC);
  return bytes;
}

}  // namespace vexo
