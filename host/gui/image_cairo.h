// cairo drawing straight into a QImage's pixels (both premultiplied ARGB in native order).
#pragma once

#include <QImage>
#include <memory>

#include <cairo.h>

// Joins a cairo surface and context to a QImage's own pixel buffer, so the image must outlive it
// and keep its size and buffer.
class PxaImageCairo {
 public:
  explicit PxaImageCairo(QImage& image)
      : surface_(cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32,
                                                     image.width(), image.height(),
                                                     static_cast<int>(image.bytesPerLine())),
                 &cairo_surface_destroy),
        cr_(cairo_create(surface_.get()), &cairo_destroy) {}
  // Finishes pending drawing, so the image is complete to read once this object is gone.
  ~PxaImageCairo() { cairo_surface_flush(surface_.get()); }
  PxaImageCairo(const PxaImageCairo&) = delete;
  PxaImageCairo& operator=(const PxaImageCairo&) = delete;

  cairo_t* get() const { return cr_.get(); }

 private:
  // Must stay before cr_, which is made from it and destroyed first.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};
