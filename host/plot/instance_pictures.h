// Pictures of shared content drawn so small that it holds more primitives than it covers pixels
// (the place views of plan-sheet blocks, each the whole plan): painted once for each size and
// drawn as an image in place of the instance.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "host/ge/point3d.h"
#include "host/gi/displaylist.h"
#include "host/plot/clear_render.h"

class AcPlInstancePictures {
 public:
  explicit AcPlInstancePictures(AcPlClearRender render);

  // The picture of the content where a pixel spans pixelSize of its units, its corners in the
  // content's coordinates; null when the content has fewer primitives than the picture pixels
  // (or too many pixels to keep): then draw it as it is.
  const AcGiImagePrimitive* pictureOf(const std::shared_ptr<const AcGiDisplayList>& content,
                                      double pixelSize);

 private:
  struct Content {
    std::shared_ptr<const AcGiDisplayList> list;  // kept, so that its address names it
    bool hasExtents = false;
    AcGePoint3d lo, hi;
    std::map<std::int64_t, std::unique_ptr<const AcGiImagePrimitive>> pictures;  // by pixel size
  };
  std::unique_ptr<const AcGiImagePrimitive> painted(const Content& content,
                                                    double pixelSize) const;

  AcPlClearRender render_;
  std::unordered_map<const AcGiDisplayList*, Content> contents_;
};
