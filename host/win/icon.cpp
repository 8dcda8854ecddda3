#include "host/win/icon.h"

#include <memory>

#include <cairo.h>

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
