#include "host/plot/png_file.h"

#include <csetjmp>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace {

struct Writing {
  const std::function<bool(const unsigned char*, std::size_t)>* write;
  bool failed = false;
};

void writeData(png_structp png, png_bytep data, png_size_t length) {
  auto* writing = static_cast<Writing*>(png_get_io_ptr(png));
  if (!writing->failed && !(*writing->write)(data, length)) writing->failed = true;
}

void flushData(png_structp) {}

// libpng reports errors by a long jump back into the writer.
[[noreturn]] void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void warn(png_structp, png_const_charp) {}

// The pixels of one row as RGB bytes.
void toRgb(const unsigned char* row, int width, std::vector<unsigned char>& rgb) {
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(row);
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = pixels[x];
    rgb[3 * x] = static_cast<unsigned char>(p >> 16);
    rgb[3 * x + 1] = static_cast<unsigned char>(p >> 8);
    rgb[3 * x + 2] = static_cast<unsigned char>(p);
  }
}

// Writes the rows once the structures exist; false on any libpng error.
bool writeRows(png_structp png, png_infop info, const unsigned char* rows, int width, int height,
               int stride) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * 3);
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // No filter: on drawings (runs of background, thin lines) the others cost more than they save
  // at this level.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    toRgb(rows + static_cast<std::size_t>(y) * stride, width, rgb);
    png_write_row(png, rgb.data());
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

bool acplWritePng(const unsigned char* rows, int width, int height, int stride,
                  const std::function<bool(const unsigned char*, std::size_t)>& write) {
  if (!rows || width <= 0 || height <= 0) return false;
  Writing writing{&write};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &fail, &warn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  png_set_write_fn(png, &writing, &writeData, &flushData);
  const bool written = writeRows(png, info, rows, width, height, stride);
  png_destroy_write_struct(&png, &info);
  return written && !writing.failed;
}
