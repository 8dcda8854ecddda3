// Pictures of paper viewports that show the whole plan (the position views of sheet layouts):
// each look is captured and painted once, then every viewport that shows it alike draws it as an
// image, so that a layout of many such views does not draw the plan for each of them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/ge/point2d.h"
#include "host/gi/displaylist.h"
#include "host/plot/clear_render.h"

class AcDbViewport;
class AcGiGeometry;

class AcPlViewportPictures {
 public:
  // Records what a viewport shows, in paper coordinates, into the list.
  using Record = std::function<void(AcGiDisplayList&)>;

  // For a picture whose lower-left corner is origin, pixelSize paper units a pixel.
  AcPlViewportPictures(AcPlClearRender render, const AcGePoint2d& origin, double pixelSize);

  // Draws the viewport as an image on the picture's pixels, painting it first (through record)
  // unless a viewport alike was painted. False when it is too large to be kept or could not be
  // painted: then draw it as it is.
  bool draw(const AcGiGeometry& geometry, const AcDbViewport& viewport, const Record& record);

 private:
  struct Picture {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
  };
  std::shared_ptr<const Picture> painted(const AcGePoint2d& lo, const AcGePoint2d& hi,
                                         const Record& record) const;

  AcPlClearRender render_;
  AcGePoint2d origin_;
  double pixelSize_;
  std::map<std::vector<std::int64_t>, std::shared_ptr<const Picture>> pictures_;
};
