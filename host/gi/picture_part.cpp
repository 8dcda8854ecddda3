/*
 * Copies a rectangle of a picture into a new picture of another size by picking one source pixel
 * per target pixel.
 */
#include "host/gi/picture_part.h"

AcGiPicture acgiScaledPart(const AcGiPicture& source, int x, int y, int w, int h, int width,
                           int height) {
  AcGiPicture scaled;
  if (w <= 0 || h <= 0 || width <= 0 || height <= 0) return scaled;
  scaled.width = std::uint32_t(width);
  scaled.height = std::uint32_t(height);
  scaled.pixels.assign(std::size_t(width) * std::size_t(height), 0);
  for (int row = 0; row < height; ++row) {
    // Samples at the middle of the target row: with h 4 and height 2, rows 0 and 1 read y + 1 and
    // y + 3. The terms are 64-bit to keep the products from overflowing.
    const long long sy = y + (2LL * row + 1) * h / (2LL * height);
    if (sy < 0 || sy >= source.height) continue;
    for (int column = 0; column < width; ++column) {
      const long long sx = x + (2LL * column + 1) * w / (2LL * width);
      if (sx < 0 || sx >= source.width) continue;
      scaled.pixels[std::size_t(row) * width + column] =
          source.pixels[std::size_t(sy) * source.width + std::size_t(sx)];
    }
  }
  return scaled;
}
