// What a painter draws on: paths, colours, clips, images and glyphs in device pixels (x right,
// y down). Cairo's contexts are one kind (AcPlCairoCanvas); PDF pages written by the host itself
// another (AcPlPdfCanvas).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <cairo.h>

#include "host/gi/fonts.h"

// A glyph of a font at a device point, with the character it draws (0 when unknown).
struct AcPlGlyph {
  std::uint32_t index = 0;
  double x = 0, y = 0;
  char32_t character = 0;
};

// Pixels of an image, 0xAARRGGBB not premultiplied, rows from the top.
struct AcPlImagePixels {
  int width = 0, height = 0;
  const std::uint32_t* pixels = nullptr;
};

// A path is built with newSubPath and lineTo (the first point after newSubPath starts a
// subpath) and ends with stroke, fill or clip, as cairo's are; the colour is that of strokes,
// fills and glyphs alike.
class AcPlCanvas {
 public:
  virtual ~AcPlCanvas() = default;

  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void setColor(double red, double green, double blue, double alpha) = 0;
  virtual void setLineWidth(double width) = 0;
  // Dashes of the given lengths from the start of each subpath; none: solid.
  virtual void setDashes(const double* lengths, int count) = 0;
  // Fills and clips go by the even-odd rule, else by the non-zero winding rule.
  virtual void setEvenOdd(bool evenOdd) = 0;

  virtual void newPath() = 0;
  virtual void newSubPath() = 0;
  virtual void lineTo(double x, double y) = 0;
  virtual void closePath() = 0;
  virtual void rectangle(double x, double y, double width, double height) = 0;
  // A whole circle as a subpath of its own.
  virtual void circle(double x, double y, double radius) = 0;

  virtual void stroke() = 0;
  // Keeps the path when asked, for a stroke of the same path after the fill.
  virtual void fill(bool keepPath = false) = 0;
  // Clips what follows to the path (by the fill rule), until the matching restore.
  virtual void clip() = 0;

  // The image with its pixel (i, j) from the top left at toDevice (i, j); smoothed.
  virtual void image(const AcPlImagePixels& image, const cairo_matrix_t& toDevice) = 0;
  // Glyphs of one font, each at its device point, drawn through the font matrix (font units to
  // device pixels, y down, as cairo's).
  virtual void glyphs(const AcGiFontFile& font, const cairo_matrix_t& fontMatrix,
                      const std::vector<AcPlGlyph>& glyphs) = 0;

  // The cairo context under the canvas, for raster surfaces that write pixels themselves;
  // null when there is none.
  virtual cairo_t* cairo() { return nullptr; }
};

// Draws on a cairo context, which stays the caller's.
class AcPlCairoCanvas : public AcPlCanvas {
 public:
  explicit AcPlCairoCanvas(cairo_t* cr) : cr_(cr) {}

  void save() override { cairo_save(cr_); }
  void restore() override { cairo_restore(cr_); }
  void setColor(double red, double green, double blue, double alpha) override;
  void setLineWidth(double width) override { cairo_set_line_width(cr_, width); }
  void setDashes(const double* lengths, int count) override {
    cairo_set_dash(cr_, lengths, count, 0);
  }
  void setEvenOdd(bool evenOdd) override {
    cairo_set_fill_rule(cr_, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  }
  void newPath() override { cairo_new_path(cr_); }
  void newSubPath() override { cairo_new_sub_path(cr_); }
  void lineTo(double x, double y) override { cairo_line_to(cr_, x, y); }
  void closePath() override { cairo_close_path(cr_); }
  void rectangle(double x, double y, double width, double height) override {
    cairo_rectangle(cr_, x, y, width, height);
  }
  void circle(double x, double y, double radius) override;
  void stroke() override { cairo_stroke(cr_); }
  void fill(bool keepPath) override {
    if (keepPath)
      cairo_fill_preserve(cr_);
    else
      cairo_fill(cr_);
  }
  void clip() override { cairo_clip(cr_); }
  void image(const AcPlImagePixels& image, const cairo_matrix_t& toDevice) override;
  void glyphs(const AcGiFontFile& font, const cairo_matrix_t& fontMatrix,
              const std::vector<AcPlGlyph>& glyphs) override;
  cairo_t* cairo() override { return cr_; }

 private:
  cairo_t* cr_;
  // Glyphs handed to cairo, kept to spare an allocation a text.
  std::vector<cairo_glyph_t> run_;
};
