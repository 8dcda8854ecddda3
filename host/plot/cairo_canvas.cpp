/*
 * Carries out the canvas operations that take more than a single cairo call: colours, circles,
 * images and runs of glyphs. Images are copied into a temporary premultiplied surface and painted
 * through the given matrix. Glyphs are drawn with a font face looked up by file and index in a
 * cache that all canvases and threads share, while the glyph buffer belongs to one canvas.
 */
#include <map>
#include <mutex>
#include <numbers>
#include <string>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include "host/plot/canvas.h"

namespace {

using CairoFontFace = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;
using CairoImage = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The cairo face of a font file, opened once: cairo draws the same file that measured the text.
// Pictures are painted on several threads.
cairo_font_face_t* cairoFontFace(const AcGiFontFile& font) {
  // The lock covers both lookup and creation, so two threads cannot open the same face twice.
  // Entries are never erased, so the returned pointer stays good after the lock is released; the
  // cache owns it and callers must not destroy it.
  static std::mutex mutex;
  static std::map<std::pair<std::string, int>, CairoFontFace> faces;
  std::lock_guard<std::mutex> lock(mutex);
  const auto key = std::make_pair(font.path, font.faceIndex);
  auto it = faces.find(key);
  if (it == faces.end()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(font.path.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, font.faceIndex);
    it = faces
             .emplace(key, CairoFontFace(cairo_ft_font_face_create_for_pattern(pattern),
                                         &cairo_font_face_destroy))
             .first;
    // The face keeps what it needs of the pattern, so the pattern can go at once.
    FcPatternDestroy(pattern);
  }
  return it->second.get();
}

}  // namespace

void AcPlCairoCanvas::setColor(double red, double green, double blue, double alpha) {
  if (alpha == 1.0)
    cairo_set_source_rgb(cr_, red, green, blue);
  else
    cairo_set_source_rgba(cr_, red, green, blue, alpha);
}

void AcPlCairoCanvas::circle(double x, double y, double radius) {
  cairo_arc(cr_, x, y, radius, 0, 2 * std::numbers::pi);
}

void AcPlCairoCanvas::image(const AcPlImagePixels& image, const cairo_matrix_t& toDevice) {
  const int width = image.width, height = image.height;
  CairoImage surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                     &cairo_surface_destroy);
  cairo_surface_t* picture = surface.get();
  // Cairo reports a failed creation through the surface's status, not a null pointer; such an
  // image is skipped.
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) return;
  cairo_surface_flush(picture);
  unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  for (int row = 0; row < height; ++row) {
    auto* out = reinterpret_cast<std::uint32_t*>(data + std::size_t(row) * stride);
    for (int column = 0; column < width; ++column) {
      const std::uint32_t pixel = image.pixels[std::size_t(row) * width + column];
      const std::uint32_t alpha = pixel >> 24;
      // Cairo wants colours multiplied by alpha, here rounded to the nearest: half-transparent red
      // 0x80FF0000 becomes 0x80800000, as (255 * 128 + 127) / 255 is 128.
      auto premultiply = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
      out[column] = (alpha << 24) | (premultiply((pixel >> 16) & 0xFF) << 16) |
                    (premultiply((pixel >> 8) & 0xFF) << 8) | premultiply(pixel & 0xFF);
    }
  }
  // Pixels were written behind cairo's back: the flush has to come before that and this mark after
  // it, or cairo may draw stale content.
  cairo_surface_mark_dirty(picture);
  cairo_save(cr_);
  cairo_transform(cr_, &toDevice);
  cairo_set_source_surface(cr_, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  // The path is not part of the state cairo saves, so a path begun earlier is dropped here and
  // would otherwise be filled too.
  cairo_new_path(cr_);
  cairo_rectangle(cr_, 0, 0, width, height);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void AcPlCairoCanvas::glyphs(const AcGiFontFile& font, const cairo_matrix_t& fontMatrix,
                             const std::vector<AcPlGlyph>& glyphs) {
  if (glyphs.empty()) return;
  cairo_font_options_t* fontOptions = cairo_font_options_create();
  // Without hinting, advances are not rounded to whole pixels and outlines are not bent to the
  // grid, so the text keeps its measured shape.
  cairo_font_options_set_hint_metrics(fontOptions, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fontOptions, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr_, fontOptions);
  cairo_font_options_destroy(fontOptions);
  cairo_set_font_matrix(cr_, &fontMatrix);
  cairo_set_font_face(cr_, cairoFontFace(font));
  run_.clear();
  for (const AcPlGlyph& glyph : glyphs) run_.push_back({glyph.index, glyph.x, glyph.y});
  cairo_show_glyphs(cr_, run_.data(), static_cast<int>(run_.size()));
}
