// Writes the main module's data files into the installation folder: its bitmaps, drawn here, as
// the PNG files of "image/pxa/" (the title picture 116, the about picture 106, the scanner's icon
// 103 and its six button pictures), and the menu file PXA.mnu and the start-up list startup.lst
// copied into "sys64/cad2012/".
// Usage: pxa_data_writer <pxa/data> <dist>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Painter = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

// A picture of the size drawn by `draw` on white, written as a PNG file.
bool writePicture(const fs::path& file, int width, int height,
                  const std::function<void(cairo_t*)>& draw) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height),
                  &cairo_surface_destroy);
  Painter cr(cairo_create(surface.get()), &cairo_destroy);
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  draw(cr.get());
  cairo_surface_flush(surface.get());
  return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

void text(cairo_t* cr, const char* utf8, double size, double x, double y, bool bold = false) {
  cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, utf8);
}

// The system's mark: a plan of three parcels in a frame.
void mark(cairo_t* cr, double x, double y, double size) {
  cairo_set_line_width(cr, size / 16);
  const double colours[3][3] = {{0.85, 0.35, 0.25}, {0.95, 0.8, 0.3}, {0.35, 0.65, 0.35}};
  const double cells[3][4] = {{0, 0, 0.55, 0.55}, {0.6, 0, 0.4, 0.55}, {0, 0.6, 1, 0.4}};
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, x + cells[i][0] * size, y + cells[i][1] * size, cells[i][2] * size,
                    cells[i][3] * size);
    cairo_set_source_rgb(cr, colours[i][0], colours[i][1], colours[i][2]);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.2, 0.35);
    cairo_stroke(cr);
  }
}

void titlePicture(cairo_t* cr) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 300);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.12, 0.25, 0.45);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.35, 0.6, 0.8);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  mark(cr, 40, 70, 120);
  cairo_set_source_rgb(cr, 1, 1, 1);
  text(cr, "城市规划设计系统", 34, 190, 130, true);
  text(cr, "控制性详细规划 · 修建性详细规划", 15, 192, 165);
  text(cr, "版本 6.0", 15, 192, 220);
}

// A round button face with a sign drawn by `sign` in white.
void button(cairo_t* cr, double r, double g, double b, const std::function<void(cairo_t*)>& sign) {
  cairo_arc(cr, 32, 32, 28, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  sign(cr);
}

void startSign(cairo_t* cr) {
  cairo_move_to(cr, 24, 18);
  cairo_line_to(cr, 46, 32);
  cairo_line_to(cr, 24, 46);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void stopSign(cairo_t* cr) {
  cairo_rectangle(cr, 21, 21, 22, 22);
  cairo_fill(cr);
}

void exitSign(cairo_t* cr) {
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, 22, 22);
  cairo_line_to(cr, 42, 42);
  cairo_move_to(cr, 42, 22);
  cairo_line_to(cr, 22, 42);
  cairo_stroke(cr);
}

struct Picture {
  int number, width, height;
  std::function<void(cairo_t*)> draw;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <pxa/data> <dist>\n", argv[0]);
    return 2;
  }
  const fs::path data = argv[1], dist = argv[2];
  const fs::path images = dist / "image" / "pxa";
  std::error_code ec;
  fs::create_directories(images, ec);
  fs::create_directories(dist / "sys64" / "cad2012", ec);
  // Bright faces under the mouse, darker ones otherwise.
  const Picture pictures[] = {
      {116, 480, 300, titlePicture},
      {106, 48, 48, [](cairo_t* cr) { mark(cr, 6, 6, 36); }},
      {103, 32, 32, [](cairo_t* cr) { button(cr, 0.7, 0.15, 0.15, exitSign); }},
      {135, 64, 64, [](cairo_t* cr) { button(cr, 0.2, 0.7, 0.3, startSign); }},
      {134, 64, 64, [](cairo_t* cr) { button(cr, 0.1, 0.45, 0.2, startSign); }},
      {133, 64, 64, [](cairo_t* cr) { button(cr, 0.95, 0.6, 0.15, stopSign); }},
      {136, 64, 64, [](cairo_t* cr) { button(cr, 0.7, 0.4, 0.1, stopSign); }},
      {129, 64, 64, [](cairo_t* cr) { button(cr, 0.85, 0.25, 0.25, exitSign); }},
      {132, 64, 64, [](cairo_t* cr) { button(cr, 0.55, 0.15, 0.15, exitSign); }},
  };
  for (const Picture& picture : pictures) {
    const fs::path file = images / (std::to_string(picture.number) + ".png");
    if (!writePicture(file, picture.width, picture.height, picture.draw)) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      return 1;
    }
  }
  for (const char* file : {"PXA.mnu", "startup.lst"}) {
    fs::copy_file(data / file, dist / "sys64" / "cad2012" / file,
                  fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "cannot copy %s: %s\n", file, ec.message().c_str());
      return 1;
    }
  }
  return 0;
}
