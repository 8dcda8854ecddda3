/*
 * Draws paper viewports as images and paints each distinct look once. For each viewport, draw
 * widens the outline's box to whole pixels, builds a key of everything that affects the look, and
 * finds or paints the picture under that key. Painting records the viewport into a display list
 * and renders it to pixels. The pictures stay in the map as long as this object lives, so later
 * viewports with an equal key cost only one image call.
 */
#include "host/plot/viewport_pictures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/db/viewport.h"
#include "host/gi/geometry.h"
#include "host/gi/image.h"

namespace {

// Images larger than this draw the viewport as it is.
constexpr double kMostPixels = 2048.0 * 2048.0;

// An empty outline leaves lo above hi, from which draw gets a width below 1 and returns false.
void boxOf(const AcGePoint2dArray& outline, AcGePoint2d& lo, AcGePoint2d& hi) {
  constexpr double kFar = std::numeric_limits<double>::max();
  lo.set(kFar, kFar);
  hi.set(-kFar, -kFar);
  for (const AcGePoint2d& p : outline) {
    lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y));
    hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y));
  }
}

// What a viewport shows, as its picture looks from the corner lo of its box: the same key, the
// same pixels (to a sixty-fourth of a pixel).
std::vector<std::int64_t> lookOf(const AcDbViewport& viewport, const AcGePoint2d& lo,
                                 double pixelSize, std::int64_t width, std::int64_t height) {
  // Counts in sixty-fourths of a pixel, so 2.5 pixels give 160.
  const auto fine = [](double v) { return std::llround(v * 64); };
  std::vector<std::int64_t> key{width, height};
  const AcGeMatrix3d toPaper = viewport.modelToPaper();
  // Takes the rows for paper x and y only. Their scale and rotation terms are kept to a billionth
  // because they multiply model coordinates, where a small difference can grow to whole pixels.
  for (int row : {0, 1}) {
    for (int column : {0, 1, 2})
      key.push_back(std::llround(toPaper(row, column) / pixelSize * 1e9));
    // Measured from the box's corner, so that a view repeated elsewhere on the sheet can give the
    // same key.
    key.push_back(fine((toPaper(row, 3) - (row == 0 ? lo.x : lo.y)) / pixelSize));
  }
  for (const AcGePoint2d& p : viewport.paperOutline()) {
    key.push_back(fine((p.x - lo.x) / pixelSize));
    key.push_back(fine((p.y - lo.y) / pixelSize));
  }
  // Marks the end of the outline, whose number of points varies, before the layer colours begin.
  key.push_back(-1);
  for (const auto& [layer, word] : viewport.layerColorOverrides()) {
    key.push_back(static_cast<std::int64_t>(layer.asOldId()));
    key.push_back(word);
  }
  key.push_back(-1);
  AcDbObjectIdArray frozen;
  viewport.getFrozenLayerList(frozen);
  std::vector<std::int64_t> layers;
  for (AcDbObjectId layer : frozen) layers.push_back(static_cast<std::int64_t>(layer.asOldId()));
  // The order of the frozen layers does not change the look, so it must not change the key.
  std::sort(layers.begin(), layers.end());
  key.insert(key.end(), layers.begin(), layers.end());
  return key;
}

}  // namespace

AcPlViewportPictures::AcPlViewportPictures(AcPlClearRender render, const AcGePoint2d& origin,
                                           double pixelSize)
    : render_(std::move(render)), origin_(origin), pixelSize_(pixelSize) {}

bool AcPlViewportPictures::draw(const AcGiGeometry& geometry, const AcDbViewport& viewport,
                                const Record& record) {
  // Written this way round so that a NaN pixel size is refused as well as zero and negative ones.
  if (!(pixelSize_ > 0)) return false;
  AcGePoint2d lo, hi;
  boxOf(viewport.paperOutline(), lo, hi);
  // The box widened to whole pixels of the picture, so that the image lands on its pixels.
  const auto down = [&](double v, double from) {
    return std::floor((v - from) / pixelSize_) * pixelSize_ + from;
  };
  const auto up = [&](double v, double from) {
    return std::ceil((v - from) / pixelSize_) * pixelSize_ + from;
  };
  // With origin 0 and pixelSize 0.5, a box from 1.2 to 3.1 widens to 1.0 to 3.5, which is 5
  // pixels.
  const AcGePoint2d pixelLo(down(lo.x, origin_.x), down(lo.y, origin_.y));
  const AcGePoint2d pixelHi(up(hi.x, origin_.x), up(hi.y, origin_.y));
  const double width = std::round((pixelHi.x - pixelLo.x) / pixelSize_);
  const double height = std::round((pixelHi.y - pixelLo.y) / pixelSize_);
  if (width < 1 || height < 1 || width * height > kMostPixels) return false;
  // A reference to the map's own entry, so the assignment below stores the picture. A failed
  // painting leaves the entry null, and the next viewport alike tries again.
  std::shared_ptr<const Picture>& picture =
      pictures_[lookOf(viewport, lo, pixelSize_, std::int64_t(width), std::int64_t(height))];
  if (!picture) picture = painted(pixelLo, pixelHi, record);
  if (!picture) return false;
  // The image only points at the pixels, which the map's entry keeps alive during the call.
  const AcGiImageBGRA32 image{picture->width, picture->height, picture->pixels.data()};
  geometry.image(image, AcGePoint3d(pixelLo.x, pixelLo.y, 0),
                 AcGeVector3d(pixelHi.x - pixelLo.x, 0, 0),
                 AcGeVector3d(0, pixelHi.y - pixelLo.y, 0));
  return true;
}

std::shared_ptr<const AcPlViewportPictures::Picture> AcPlViewportPictures::painted(
    const AcGePoint2d& lo, const AcGePoint2d& hi, const Record& record) const {
  AcGiDisplayList list;
  record(list);
  auto picture = std::make_shared<Picture>();
  picture->width = static_cast<std::uint32_t>(std::lround((hi.x - lo.x) / pixelSize_));
  picture->height = static_cast<std::uint32_t>(std::lround((hi.y - lo.y) / pixelSize_));
  const AcPlPictureView view =
      AcPlPictureView::fromWindow(lo, hi, int(picture->width), int(picture->height));
  if (render_(list, view, picture->pixels) != Acad::eOk) return nullptr;
  return picture;
}
