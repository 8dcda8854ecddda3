// The picture of the view that the canvas shows (the current layout, captured as pictures and
// plots capture it), kept between paints: a pan keeps what the view still shows and draws only
// the strips that come into it.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

#include "host/ed/view.h"
#include "host/gi/displaylist.h"

class AcDbDatabase;
class AcPlDrawingResolver;

class PxaViewPicture {
 public:
  explicit PxaViewPicture(std::uint32_t background = 0xFFFFFF);
  ~PxaViewPicture();

  // Brings the picture to the view: a view of the same size and scale moved by whole pixels keeps
  // what it still shows; anything else (or a picture marked stale, or highlights that changed) is
  // drawn afresh.
  void show(AcDbDatabase* database, const PxaView& view);
  // The drawing changed: the next show draws the whole view.
  void markStale() { stale_ = true; }
  const QImage& image() const { return image_; }
  std::uint32_t background() const { return background_; }
  // Entities captured by the last show (what the view holds, not the whole drawing).
  int lastCaptured() const { return captured_; }
  // What the last show drew: nothing (the picture was up to date), the whole view, or the
  // strips a pan brought in.
  enum class Drawn { kNothing, kWhole, kPan };
  Drawn lastDrawn() const { return drawnLast_; }
  // Called with each display list as it is painted (for those who watch what the view shows).
  void setCaptureListener(std::function<void(const AcGiDisplayList&)> listener) {
    listener_ = std::move(listener);
  }

 private:
  void redraw(AcDbDatabase* database, const PxaView& view);
  // Draws the pixels of the rectangle (left, top, width, height) of the picture afresh.
  void drawPixels(AcDbDatabase* database, const PxaView& view, int left, int top, int width,
                  int height);

  std::uint32_t background_;
  QImage image_;
  PxaView drawn_;
  AcDbDatabase* database_ = nullptr;
  std::unique_ptr<AcPlDrawingResolver> resolver_;
  bool stale_ = true;
  std::uint64_t highlights_ = 0;  // the highlight changes the picture shows
  int captured_ = 0;
  Drawn drawnLast_ = Drawn::kNothing;
  std::function<void(const AcGiDisplayList&)> listener_;
};
