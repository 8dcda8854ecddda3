// Reads PNG files back through cairo, so that tests can compare pictures by their pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <cairo.h>

namespace plot_test {

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, rows from the top
  std::uint32_t at(int x, int y) const { return rgb[std::size_t(y) * width + x]; }
};

// No pixels when the file cannot be read.
inline Pixels readPng(const std::filesystem::path& path) {
  Pixels pixels;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
      cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
  if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return pixels;
  pixels.width = cairo_image_surface_get_width(png.get());
  pixels.height = cairo_image_surface_get_height(png.get());
  const int stride = cairo_image_surface_get_stride(png.get());
  const unsigned char* data = cairo_image_surface_get_data(png.get());
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x)
      pixels.rgb.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] &
                           0xFFFFFF);
  return pixels;
}

// The largest difference of a channel between two colours.
inline int channelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16})
    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return most;
}

}  // namespace plot_test
