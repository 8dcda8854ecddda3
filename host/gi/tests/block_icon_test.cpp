/*
 * Builds bitmaps byte by byte and checks what acgiReadBlockIcon makes of them. One test compares
 * size and pixels for several depths and for rows stored top down. The other feeds broken or
 * unsupported bytes and expects a refusal that leaves the output alone.
 */
#include "host/gi/block_icon.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put(Bytes& b, std::uint32_t v, int n) {
  // Lowest byte first, so 0x00FF0000 becomes 00 00 FF 00: blue, green, red, unused.
  for (int i = 0; i < n; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

// A bitmap written byte by byte: the header, `entries` table colours and the rows as given.
Bytes bitmap(std::int32_t width, std::int32_t height, int bits, int entries, const Bytes& rows,
             std::uint32_t headerSize = 40, std::uint32_t compression = 0) {
  Bytes b;
  put(b, headerSize, 4);
  put(b, std::uint32_t(width), 4);
  put(b, std::uint32_t(height), 4);
  put(b, 1, 2);
  put(b, std::uint32_t(bits), 2);
  put(b, compression, 4);
  // Five zero words bring the 20 bytes written so far to the 40 of the default header size.
  for (int i = 0; i < 5; ++i) put(b, 0, 4);
  for (int i = 0; i < entries; ++i) put(b, i == 1 ? 0x00FF0000u : 0x000000FFu, 4);  // 1 red
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

struct ReadCase {
  const char* what;
  Bytes bytes;
  int width, height;
  std::vector<std::uint32_t> pixels;  // rows from the top
};

TEST(BlockIconReading, ReadsEachDepthAndRowOrder) {
  // Table entry 1 is red and the others are blue. In the 1-bit case 0x40 starts with the bits 01,
  // blue then red, for the bottom row, and 0x80 with 10, red then blue, for the top one. The
  // fourth byte of the 32-bit pixel is 0, yet the pixel is expected opaque.
  const ReadCase cases[] = {
      // 1 bit: 2 x 2, bottom row first; each row padded to 4 bytes.
      {"1 bit", bitmap(2, 2, 1, 2, {0x40, 0, 0, 0, 0x80, 0, 0, 0}), 2, 2,
       {kRed, kBlue, kBlue, kRed}},
      {"4 bits", bitmap(3, 1, 4, 16, {0x10, 0x10, 0, 0}), 3, 1, {kRed, kBlue, kRed}},
      {"8 bits", bitmap(2, 1, 8, 256, {1, 0, 0, 0}), 2, 1, {kRed, kBlue}},
      {"8 bits top down", bitmap(1, -2, 8, 256, {1, 0, 0, 0, 0, 0, 0, 0}), 1, 2, {kRed, kBlue}},
      {"24 bits, no table", bitmap(1, 1, 24, 0, {0x33, 0x22, 0x11, 0}), 1, 1, {0xFF112233}},
      {"32 bits, no table", bitmap(1, 1, 32, 0, {0x33, 0x22, 0x11, 0x00}), 1, 1, {0xFF112233}},
  };
  for (const ReadCase& c : cases) {
    AcGiIconPixels icon;
    ASSERT_TRUE(acgiReadBlockIcon(c.bytes, icon)) << c.what;
    EXPECT_EQ(icon.width, c.width) << c.what;
    EXPECT_EQ(icon.height, c.height) << c.what;
    EXPECT_EQ(icon.pixels, c.pixels) << c.what;
  }
}

TEST(BlockIconReading, RefusesBytesThatAreNoIcon) {
  Bytes whole = bitmap(32, 32, 8, 256, Bytes(32 * 32, 1));
  // An 8-bit image here has 256 table entries; this one lacks the last, and no rows follow that
  // could fill its place.
  Bytes shortTable = bitmap(2, 1, 8, 255, {});
  Bytes shortRows = whole;
  shortRows.pop_back();
  const std::pair<const char*, Bytes> cases[] = {
      {"nothing", {}},
      {"half a header", Bytes(whole.begin(), whole.begin() + 20)},
      {"colour table past the bytes", shortTable},
      {"rows past the bytes", shortRows},
      {"header of another size", bitmap(1, 1, 24, 0, {1, 2, 3, 0}, 12)},
      {"compressed", bitmap(1, 1, 8, 256, {1, 0, 0, 0}, 40, 1)},
      {"16 bits", bitmap(1, 1, 16, 0, {1, 2, 0, 0})},
      {"no width", bitmap(0, 1, 24, 0, {})},
      {"no height", bitmap(1, 0, 24, 0, {})},
      {"a width past any bytes", bitmap(0x7FFFFFFF, 0x7FFFFFFF, 32, 0, {1, 2, 3, 4})},
  };
  for (const auto& [what, bytes] : cases) {
    AcGiIconPixels icon;
    // None of the cases has this width, so a write made before the refusal would show.
    icon.width = 7;
    EXPECT_FALSE(acgiReadBlockIcon(bytes, icon)) << what;
    EXPECT_EQ(icon.width, 7) << what << ": a refused icon leaves the pixels as they were";
  }
  AcGiIconPixels icon;
  // The bitmap that the short cases were cut from is accepted, so it is the cut that makes them
  // fail.
  EXPECT_TRUE(acgiReadBlockIcon(whole, icon));
}

}  // namespace
