/*
 * Turns the bytes of an uncompressed bitmap into opaque 32-bit pixels with the top row first. The
 * reader checks the header and the sizes before touching a pixel, because the helpers index the
 * table and rows without checks. Pixels gather in a local result that is moved out at the end, so
 * a failed read leaves the caller's icon as it was.
 */
#include "host/gi/block_icon.h"

#include <limits>

namespace {

constexpr std::size_t kHeaderBytes = 40;

// Built byte by byte, so neither the alignment of p nor the byte order of the machine matters.
std::uint32_t word32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t word16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

std::size_t tableEntriesOf(int bits) { return bits <= 8 ? std::size_t(1) << bits : 0; }

// Rounds up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 12 bytes.
std::uint64_t rowBytesOf(int bits, std::uint64_t width) { return (bits * width + 31) / 32 * 4; }

// The colour (0xAARRGGBB) of pixel x of a row.
std::uint32_t pixelOf(const std::uint8_t* row, int x, int bits, const std::uint8_t* table) {
  auto fromTable = [table](unsigned index) {
    const std::uint8_t* q = table + 4 * std::size_t(index);
    // Stored as blue, green, red; the fourth byte is ignored.
    return 0xFF000000u | std::uint32_t(q[2]) << 16 | std::uint32_t(q[1]) << 8 | q[0];
  };
  switch (bits) {
    // The leftmost pixel sits in the highest bit.
    case 1: return fromTable((row[x / 8] >> (7 - x % 8)) & 1);
    case 4: return fromTable((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
    case 8: return fromTable(row[x]);
    default: {
      const std::uint8_t* q = row + std::size_t(x) * (bits / 8);
      return 0xFF000000u | std::uint32_t(q[2]) << 16 | std::uint32_t(q[1]) << 8 | q[0];
    }
  }
}

}  // namespace

bool acgiReadBlockIcon(std::span<const std::uint8_t> bytes, AcGiIconPixels& icon) {
  if (bytes.size() < kHeaderBytes || word32(bytes.data()) != kHeaderBytes) return false;
  const std::int32_t width = std::int32_t(word32(bytes.data() + 4));
  const std::int32_t height = std::int32_t(word32(bytes.data() + 8));
  const int bits = word16(bytes.data() + 14);
  if (word32(bytes.data() + 16) != 0) return false;  // compressed
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  // The smallest 32-bit height has no positive counterpart that fits an int.
  if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) return false;
  const bool topDown = height < 0;
  const std::uint64_t rows = topDown ? std::uint64_t(-std::int64_t(height)) : std::uint64_t(height);
  const std::uint64_t table = kHeaderBytes + 4 * tableEntriesOf(bits);
  const std::uint64_t rowBytes = rowBytesOf(bits, std::uint64_t(width));
  // Dividing avoids the overflow that rows * rowBytes could have, and testing the table first
  // keeps the subtraction from wrapping. This also bounds the allocation below.
  if (table > bytes.size() || rowBytes > (bytes.size() - table) / rows) return false;

  AcGiIconPixels read;
  read.width = width;
  read.height = int(rows);
  read.pixels.resize(std::size_t(width) * rows);
  for (std::uint64_t y = 0; y < rows; ++y) {
    // A positive height means the bottom row is stored first: of 3 rows, output row 0 is stored
    // row 2.
    const std::uint64_t stored = topDown ? y : rows - 1 - y;
    const std::uint8_t* row = bytes.data() + table + stored * rowBytes;
    for (int x = 0; x < width; ++x)
      read.pixels[y * width + x] = pixelOf(row, x, bits, bytes.data() + kHeaderBytes);
  }
  icon = std::move(read);
  return true;
}
