// Dots written straight into pixels look as cairo's fill of the same rectangle.
#include "host/plot/dot_pixels.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Side of the square test surface in pixels. Some cases reach past 0 or 12 on purpose, so that
// cutting at the surface's edge is tested too.
constexpr int kSize = 12;

// One dot as a rectangle in surface pixels, y downwards. The colour is not premultiplied, since
// the same four numbers go to cairo_set_source_rgba; the ground is opaque ARGB32, so it can be
// compared directly with pixels read back.
struct DotCase {
  const char* what;
  double left, top, right, bottom;
  double rgba[4];
  std::uint32_t under;  // the picture's colour before the dot
};

// The sliver covers a hundredth of a pixel's width, so black at 0.8 darkens white by only about
// two levels: 255 * 0.01 * 0.8 = 2.04.
const DotCase kCases[] = {
    {"inside one pixel", 3.2, 4.3, 3.9, 4.8, {1, 0, 0, 0.8}, 0xFFFFFFFF},
    {"over a pixel corner", 2.6, 2.7, 3.5, 3.4, {0, 0.5, 1, 0.8}, 0xFFFFFFFF},
    {"whole pixels", 5, 5, 7, 6, {0.2, 0.4, 0.6, 0.8}, 0xFFFFFFFF},
    {"half ink on black", 1.1, 8.05, 2.95, 9.9, {1, 1, 0, 0.4}, 0xFF000000},
    {"on a coloured ground", 7.3, 1.1, 8.2, 2.0, {0.3, 0.9, 0.1, 0.8}, 0xFF3060C0},
    {"over the clip's edge", 9.5, 6.5, 11.5, 7.5, {0, 0, 1, 0.8}, 0xFFFFFFFF},
    {"over the surface's edge", -0.6, 10.4, 0.7, 12.6, {1, 0, 1, 0.8}, 0xFFFFFFFF},
    {"a sliver", 4.01, 1.0, 4.02, 3.0, {0, 0, 0, 0.8}, 0xFFFFFFFF},
};

// The picture of one case, the dot filled by cairo or written straight, under a translation of
// a band and a clip that cuts columns from 10 on.
Surface pictureOf(const DotCase& dot, bool straight) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize),
                  &cairo_surface_destroy);
  Context cr(cairo_create(surface.get()), &cairo_destroy);
  // The ground is painted before the clip is set, so columns 10 and 11 hold it too and show any
  // ink that strays past the clip.
  cairo_set_source_rgba(cr.get(), ((dot.under >> 16) & 0xFF) / 255.0,
                        ((dot.under >> 8) & 0xFF) / 255.0, (dot.under & 0xFF) / 255.0, 1);
  cairo_paint(cr.get());
  // User y 1 now falls on pixel row 0. Both branches add 1 to the dot's top and bottom, which
  // brings it back to the rows its case names.
  cairo_translate(cr.get(), 0, -1);
  cairo_rectangle(cr.get(), 0, 1, 10, kSize);
  cairo_clip(cr.get());
  if (straight) {
    AcPlDotPixels pixels;
    EXPECT_TRUE(acplDotPixelsOf(cr.get(), pixels));
    // Cairo asks for a flush before its pixels are changed directly, and for mark_dirty afterwards
    // so that it drops what it has cached.
    cairo_surface_flush(surface.get());
    acplFillDot(pixels, dot.left, dot.top + 1, dot.right, dot.bottom + 1, dot.rgba);
    cairo_surface_mark_dirty(surface.get());
  } else {
    cairo_set_source_rgba(cr.get(), dot.rgba[0], dot.rgba[1], dot.rgba[2], dot.rgba[3]);
    cairo_rectangle(cr.get(), dot.left, dot.top + 1, dot.right - dot.left, dot.bottom - dot.top);
    cairo_fill(cr.get());
  }
  cairo_surface_flush(surface.get());
  return surface;
}

TEST(DotPixels, LookAsCairoFillsThem) {
  for (const DotCase& dot : kCases) {
    SCOPED_TRACE(dot.what);
    const Surface filled = pictureOf(dot, false), written = pictureOf(dot, true);
    int changed = 0, worst = 0;
    for (int row = 0; row < kSize; ++row) {
      // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
      const auto* a = reinterpret_cast<const std::uint32_t*>(
          cairo_image_surface_get_data(filled.get()) +
          row * cairo_image_surface_get_stride(filled.get()));
      const auto* b = reinterpret_cast<const std::uint32_t*>(
          cairo_image_surface_get_data(written.get()) +
          row * cairo_image_surface_get_stride(written.get()));
      for (int column = 0; column < kSize; ++column) {
        if (a[column] != dot.under) ++changed;
        // Compares blue, green, red and alpha in turn; the shift binds tighter than the mask.
        for (int shift : {0, 8, 16, 24})
          worst = std::max(
              worst, std::abs(int(a[column] >> shift & 0xFF) - int(b[column] >> shift & 0xFF)));
      }
    }
    EXPECT_GT(changed, 0);  // the case draws something
    // One level of 255 is left for the two ways of rounding.
    EXPECT_LE(worst, 1);
  }
}

TEST(DotPixels, RefusedWhereCairoMustFill) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize),
                  &cairo_surface_destroy);
  struct Refusal {
    const char* what;
    void (*set)(cairo_t*);
  };
  const Refusal refusals[] = {
      {"scaled", [](cairo_t* cr) { cairo_scale(cr, 2, 2); }},
      {"rotated", [](cairo_t* cr) { cairo_rotate(cr, 0.5); }},
      {"clipped to a triangle",
       [](cairo_t* cr) {
         cairo_move_to(cr, 0, 0);
         cairo_line_to(cr, 10, 0);
         cairo_line_to(cr, 0, 10);
         cairo_clip(cr);
       }},
      {"another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE); }},
      {"without antialiasing", [](cairo_t* cr) { cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); }},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    // A fresh context for each refusal, so that one state does not carry into the next.
    Context cr(cairo_create(surface.get()), &cairo_destroy);
    refusal.set(cr.get());
    AcPlDotPixels pixels;
    EXPECT_FALSE(acplDotPixelsOf(cr.get(), pixels));
  }
  // A recording surface keeps drawing operations and has no pixel memory to write into.
  Surface vector(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
                 &cairo_surface_destroy);
  Context cr(cairo_create(vector.get()), &cairo_destroy);
  AcPlDotPixels pixels;
  EXPECT_FALSE(acplDotPixelsOf(cr.get(), pixels));
  // A surface of twice as many pixels as units.
  Surface fine(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize),
               &cairo_surface_destroy);
  // The device scale does not show in the matrix cairo_get_matrix returns, which stays the
  // identity here, so this case differs from "scaled" above.
  cairo_surface_set_device_scale(fine.get(), 2, 2);
  Context onFine(cairo_create(fine.get()), &cairo_destroy);
  EXPECT_FALSE(acplDotPixelsOf(onFine.get(), pixels));
}

}  // namespace
