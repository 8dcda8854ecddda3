// Block preview icons: the device-independent bitmap a block definition keeps as its picture
// (a 40-byte header, a colour table of 2, 16 or 256 entries for 1, 4 or 8 bits a pixel and none
// for 24 and 32, then the rows, each padded to 4 bytes).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct AcGiIconPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, opaque, rows from the top
};

// The pixels of an icon's bytes; false for bytes that are no such bitmap: a header that is not
// 40 bytes, compression, another depth, no pixels, or a colour table or rows that run past the
// bytes.
bool acgiReadBlockIcon(std::span<const std::uint8_t> bytes, AcGiIconPixels& icon);
