// Writes the text module's bitmaps into the installation folder as the PNG files of
// "image/text/": 114, the pictures of the land-use code tree, 16 pixels wide each, side by side
// on the mask colour RGB(0, 128, 128) that the tree takes as transparent: a code standard (a
// book), a class closed and open (folders), and a land-use code (a parcel); and the six button
// pictures of the green-region window, "image/text/green/114.png" to "119.png", each 16 pixels
// square on light grey RGB(192, 192, 192): a dropper (get), a brush (modify), a polyline traced
// (trace), an arrow on a polyline (select), a dot in an outline (point) and numbered edges (in
// order).
// Usage: text_data_writer <text/data> <dist>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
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

void greenArea(cairo_t* cr) {
  cairo_move_to(cr, 2.5, 5.5);
  cairo_line_to(cr, 8.5, 2.5);
  cairo_line_to(cr, 13.5, 6.5);
  cairo_line_to(cr, 11.5, 13.5);
  cairo_line_to(cr, 3.5, 12.5);
  cairo_close_path(cr);
  outlined(cr, 0.3, 0.7, 0.25);
}

void dropper(cairo_t* cr) {
  greenArea(cr);
  cairo_move_to(cr, 14.5, 1.5);
  cairo_line_to(cr, 7.5, 8.5);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void brush(cairo_t* cr) {
  greenArea(cr);
  cairo_rectangle(cr, 9.5, 1.5, 4, 6);
  outlined(cr, 0.85, 0.55, 0.2);
}

void traced(cairo_t* cr) {
  cairo_move_to(cr, 2.5, 13.5);
  cairo_line_to(cr, 4.5, 3.5);
  cairo_line_to(cr, 12.5, 2.5);
  cairo_line_to(cr, 13.5, 12.5);
  cairo_set_source_rgb(cr, 0.1, 0.45, 0.1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  const double corners[4][2] = {{2.5, 13.5}, {4.5, 3.5}, {12.5, 2.5}, {13.5, 12.5}};
  for (const auto& p : corners) {
    cairo_rectangle(cr, p[0] - 1, p[1] - 1, 2, 2);
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    cairo_fill(cr);
  }
}

void arrowOnOutline(cairo_t* cr) {
  greenArea(cr);
  cairo_move_to(cr, 6.5, 6.5);
  cairo_line_to(cr, 6.5, 15.5);
  cairo_line_to(cr, 8.5, 13.5);
  cairo_line_to(cr, 10.5, 15.5);
  cairo_line_to(cr, 11.5, 14.5);
  cairo_line_to(cr, 9.5, 12.5);
  cairo_line_to(cr, 11.5, 11.5);
  cairo_close_path(cr);
  outlined(cr, 1, 1, 1);
}

void dotInside(cairo_t* cr) {
  greenArea(cr);
  cairo_rectangle(cr, 6.5, 6.5, 3, 3);
  outlined(cr, 0.8, 0.1, 0.1);
}

void numberedEdges(cairo_t* cr) {
  cairo_set_line_width(cr, 2);
  const double colours[3][3] = {{0.8, 0.1, 0.1}, {0.1, 0.3, 0.8}, {0.1, 0.55, 0.1}};
  const double corners[4][2] = {{2, 13}, {3, 3}, {13, 3}, {13, 13}};
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, corners[i][0], corners[i][1]);
    cairo_line_to(cr, corners[i + 1][0], corners[i + 1][1]);
    cairo_set_source_rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
    cairo_stroke(cr);
  }
}

// One picture 16 pixels square on light grey, the window's transparent colour.
bool writeButton(const fs::path& file, const Drawing& picture) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16), &cairo_surface_destroy);
  Painter cr(cairo_create(surface.get()), &cairo_destroy);
  cairo_set_source_rgb(cr.get(), 192 / 255.0, 192 / 255.0, 192 / 255.0);
  cairo_paint(cr.get());
  cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
  picture(cr.get());
  cairo_surface_flush(surface.get());
  return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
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
  const fs::path green = images / "green";
  fs::create_directories(green, ec);
  const std::pair<int, Drawing> buttons[] = {{114, dropper},      {115, traced},
                                             {116, arrowOnOutline}, {117, dotInside},
                                             {118, numberedEdges}, {119, brush}};
  for (const auto& [number, picture] : buttons) {
    const fs::path button = green / (std::to_string(number) + ".png");
    if (!writeButton(button, picture)) {
      std::fprintf(stderr, "cannot write %s\n", button.c_str());
      return 1;
    }
  }
  return 0;
}
