/*
 * Fills small rectangles directly in a cairo image surface, with arithmetic that follows cairo's
 * and pixman's. acplDotPixelsOf first decides whether the context is simple enough and takes a
 * snapshot of its pixels, translation and clip; acplFillDot then blends one rectangle at a time
 * using that snapshot alone. The snapshot borrows the surface's memory, so it must be taken again
 * after the surface, matrix or clip changes.
 */
#include "host/plot/dot_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// a * b / 255, rounded as pixman rounds it.
std::uint32_t times(std::uint32_t a, std::uint32_t b) {
  // Divides by 255 without a division: 200 and 128 give t = 25728, then (100 + 25728) >> 8 = 100.
  const std::uint32_t t = a * b + 0x80;
  return ((t >> 8) + t) >> 8;
}

// A channel of 0..1 as cairo keeps it (16 bits) and hands it to pixman (the top 8).
std::uint32_t channel(double value) {
  // 0.5 becomes 32768 and then 128; 1.0 becomes 65535 and then 255.
  return static_cast<std::uint32_t>(value * 65535.0 + 0.5) >> 8;
}

// A coordinate in the 1/256 pixel steps cairo's fixed point uses.
long fixed(double value) { return std::lround(value * 256.0); }

bool isTranslation(const cairo_matrix_t& m) {
  return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0;
}

}  // namespace

bool acplDotPixelsOf(cairo_t* cr, AcPlDotPixels& pixels) {
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
      cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT)
    return false;
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  double deviceX = 0, deviceY = 0, scaleX = 1, scaleY = 1;
  cairo_surface_get_device_offset(target, &deviceX, &deviceY);
  cairo_surface_get_device_scale(target, &scaleX, &scaleY);
  if (!isTranslation(matrix) || deviceX != 0 || deviceY != 0 || scaleX != 1 || scaleY != 1)
    return false;
  cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
  const bool oneRectangle = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1;
  if (oneRectangle) {
    // Cairo lists the clip in user coordinates, so the translation is added to get surface pixels.
    const cairo_rectangle_t& r = clip->rectangles[0];
    pixels.clipLeft = r.x + matrix.x0;
    pixels.clipTop = r.y + matrix.y0;
    pixels.clipRight = pixels.clipLeft + r.width;
    pixels.clipBottom = pixels.clipTop + r.height;
  }
  // The list must be destroyed even when it only carries an error status, so this comes before the
  // return.
  cairo_rectangle_list_destroy(clip);
  if (!oneRectangle) return false;
  pixels.data = cairo_image_surface_get_data(target);
  pixels.width = cairo_image_surface_get_width(target);
  pixels.height = cairo_image_surface_get_height(target);
  pixels.stride = cairo_image_surface_get_stride(target);
  pixels.offsetX = matrix.x0;
  pixels.offsetY = matrix.y0;
  return pixels.data != nullptr;
}

void acplFillDot(const AcPlDotPixels& pixels, double left, double top, double right, double bottom,
                 const double rgba[4]) {
  // The rectangle and the clip in 1/256 pixels of the surface.
  const long x0 = std::max(fixed(left + pixels.offsetX), fixed(pixels.clipLeft));
  const long x1 = std::min(fixed(right + pixels.offsetX), fixed(pixels.clipRight));
  const long y0 = std::max(fixed(top + pixels.offsetY), fixed(pixels.clipTop));
  const long y1 = std::min(fixed(bottom + pixels.offsetY), fixed(pixels.clipBottom));
  if (x0 >= x1 || y0 >= y1) return;
  const std::uint32_t alpha = channel(rgba[3]);
  // The colour is multiplied by the opacity here, as the surface holds premultiplied pixels.
  const std::uint32_t red = channel(rgba[0] * rgba[3]), green = channel(rgba[1] * rgba[3]),
                      blue = channel(rgba[2] * rgba[3]);
  // The end is rounded up to take in a partly covered row: y1 = 384, or 1.5 pixels, gives 2, so
  // rows 0 and 1 are visited.
  const int firstRow = std::max(0L, y0 >> 8),
            lastRow = std::min<long>(pixels.height, (y1 + 255) >> 8);
  const int firstColumn = std::max(0L, x0 >> 8),
            lastColumn = std::min<long>(pixels.width, (x1 + 255) >> 8);
  for (int row = firstRow; row < lastRow; ++row) {
    // The covered height of this row in 1/256 pixels, 256 when it lies wholly inside.
    const long rowCover = std::min<long>(y1, (row + 1) * 256L) - std::max<long>(y0, row * 256L);
    auto* line = reinterpret_cast<std::uint32_t*>(pixels.data + std::size_t(row) * pixels.stride);
    for (int column = firstColumn; column < lastColumn; ++column) {
      const long columnCover =
          std::min<long>(x1, (column + 1) * 256L) - std::max<long>(x0, column * 256L);
      // The covered part of the pixel, 0..255.
      const auto cover = static_cast<std::uint32_t>((rowCover * columnCover * 255 + 32768) >> 16);
      // A pixel covered over half its width and full height gets (256 * 128 * 255 + 32768) >> 16 =
      // 128; a sliver that rounds to 0 changes nothing.
      if (cover == 0) continue;
      const std::uint32_t a = times(alpha, cover), r = times(red, cover), g = times(green, cover),
                          b = times(blue, cover);
      const std::uint32_t under = line[column], keep = 255 - a;
      // The source goes over the old pixel, which keeps the share 255 - a. With colours in 0..1 no
      // premultiplied channel exceeds a, so no sum passes 255 and spills into the next channel.
      line[column] = (a + times(under >> 24, keep)) << 24 |
                     (r + times(under >> 16 & 0xFF, keep)) << 16 |
                     (g + times(under >> 8 & 0xFF, keep)) << 8 | (b + times(under & 0xFF, keep));
    }
  }
}
