#include "host/win/icon.h"

#include <memory>
#include <string>

#include <cairo.h>

#include "host/base/file_writer.h"
#include "host/base/paths.h"

HICON pxaLoadIconFile(const CString& path) {
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create_from_png(nativePath(path).c_str()), &cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  if (cairo_image_surface_get_format(surface.get()) != CAIRO_FORMAT_ARGB32 &&
      cairo_image_surface_get_format(surface.get()) != CAIRO_FORMAT_RGB24)
    return nullptr;
  cairo_surface_flush(surface.get());
  auto icon = std::make_unique<PxaIconImage>();
  icon->width = cairo_image_surface_get_width(surface.get());
  icon->height = cairo_image_surface_get_height(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const bool opaque = cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_RGB24;
  icon->pixels.reserve(std::size_t(icon->width) * std::size_t(icon->height));
  for (int y = 0; y < icon->height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
    for (int x = 0; x < icon->width; ++x)
      icon->pixels.push_back(opaque ? row[x] | 0xFF000000u : row[x]);
  }
  return icon.release();
}

BOOL DestroyIcon(HICON icon) {
  delete icon;
  return icon ? TRUE : FALSE;
}

namespace {
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

bool pxaWriteIconFile(const PxaIconImage& image, const CString& path) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
    return false;
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height),
      &cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
    for (int x = 0; x < image.width; ++x) {
      // cairo keeps its pixels with the colour multiplied by the alpha.
      const std::uint32_t p = image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
      const std::uint32_t a = p >> 24;
      auto scaled = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | scaled(p >> 16 & 0xFF) << 16 | scaled(p >> 8 & 0xFF) << 8 | scaled(p & 0xFF);
    }
  }
  cairo_surface_mark_dirty(surface.get());
  std::string bytes;
  if (cairo_surface_write_to_png_stream(surface.get(), &appendBytes, &bytes) !=
      CAIRO_STATUS_SUCCESS)
    return false;
  return writeFileAtomically(path.GetString(), bytes);
}
