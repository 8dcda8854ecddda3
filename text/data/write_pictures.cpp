// Writes the text module's bitmaps into the installation folder as the PNG files of
// "image/text/": 114, the pictures of the land-use code tree, 16 pixels wide each, side by side
// on the mask colour RGB(0, 128, 128) that the tree takes as transparent: a code standard (a
// book), a class closed and open (folders), and a land-use code (a parcel).
// Usage: text_data_writer <text/data> <dist>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Painter = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;
using Drawing = std::function<void(cairo_t*)>;

void outlined(cairo_t* cr, double r, double g, double b) {
  cairo_set_source_rgb(cr, r, g, b);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void book(cairo_t* cr) {
  cairo_rectangle(cr, 3.5, 2.5, 10, 12);
  outlined(cr, 0.2, 0.35, 0.7);
  cairo_rectangle(cr, 5.5, 4.5, 6, 2);
  outlined(cr, 1, 1, 1);
}

void folder(cairo_t* cr, bool open) {
  cairo_move_to(cr, 1.5, 4.5);
  cairo_line_to(cr, 6.5, 4.5);
  cairo_line_to(cr, 7.5, 5.5);
  cairo_line_to(cr, 14.5, 5.5);
  cairo_line_to(cr, 14.5, 13.5);
  cairo_line_to(cr, 1.5, 13.5);
  cairo_close_path(cr);
  outlined(cr, 0.9, 0.75, 0.3);
  if (!open) return;
  cairo_move_to(cr, 3.5, 8.5);
  cairo_line_to(cr, 15.5, 8.5);
  cairo_line_to(cr, 13.5, 13.5);
  cairo_line_to(cr, 1.5, 13.5);
  cairo_close_path(cr);
  outlined(cr, 1, 0.88, 0.5);
}

void parcel(cairo_t* cr) {
  cairo_move_to(cr, 2.5, 3.5);
  cairo_line_to(cr, 13.5, 2.5);
  cairo_line_to(cr, 12.5, 13.5);
  cairo_line_to(cr, 3.5, 12.5);
  cairo_close_path(cr);
  outlined(cr, 0.45, 0.7, 0.35);
}

// The pictures side by side, each 16 pixels square, on the mask colour.
bool writeStrip(const fs::path& file, const std::vector<Drawing>& pictures) {
  const int width = 16 * static_cast<int>(pictures.size());
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, 16),
                  &cairo_surface_destroy);
  Painter cr(cairo_create(surface.get()), &cairo_destroy);
  cairo_set_source_rgb(cr.get(), 0, 128 / 255.0, 128 / 255.0);
  cairo_paint(cr.get());
  // Pixel-aligned strokes, so that no edge blends into the mask colour.
  cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    cairo_save(cr.get());
    cairo_translate(cr.get(), 16.0 * static_cast<double>(i), 0);
    pictures[i](cr.get());
    cairo_restore(cr.get());
  }
  cairo_surface_flush(surface.get());
  return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <text/data> <dist>\n", argv[0]);
    return 2;
  }
  const fs::path images = fs::path(argv[2]) / "image" / "text";
  std::error_code ec;
  fs::create_directories(images, ec);
  const fs::path file = images / "114.png";
  if (!writeStrip(file, {book, [](cairo_t* cr) { folder(cr, false); },
                         [](cairo_t* cr) { folder(cr, true); }, parcel})) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}
