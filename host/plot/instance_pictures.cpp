/*
 * Caches small images of display lists, by list and by pixel size. A request finds or creates the
 * entry for its list, measures the extents once, and paints a picture the first time a size is
 * asked for. Refusals and failed renders are cached too, as pictures of zero width.
 */
#include "host/plot/instance_pictures.h"

#include <cmath>

namespace {

// Pictures larger than this are not kept.
constexpr double kMostPixels = 2048.0 * 2048.0;

// Pixel sizes within a millionth of each other give one picture.
std::int64_t sizeKey(double pixelSize) { return std::llround(std::log(pixelSize) * 1e6); }

}  // namespace

AcPlInstancePictures::AcPlInstancePictures(AcPlClearRender render) : render_(std::move(render)) {}

const AcGiImagePrimitive* AcPlInstancePictures::pictureOf(
    const std::shared_ptr<const AcGiDisplayList>& list, double pixelSize) {
  // Written as a negation so that NaN is refused along with zero and negatives, none of which
  // sizeKey's logarithm could handle.
  if (!list || !(pixelSize > 0)) return nullptr;
  Content& content = contents_[list.get()];
  if (!content.list) {
    content.list = list;
    content.hasExtents = acgiDisplayListExtents(*list, content.lo, content.hi);
  }
  if (!content.hasExtents) return nullptr;
  std::unique_ptr<const AcGiImagePrimitive>& picture = content.pictures[sizeKey(pixelSize)];
  if (!picture) picture = painted(content, pixelSize);
  // The cache keeps ownership, so the pointer must not outlive this object.
  return picture && picture->width > 0 ? picture.get() : nullptr;
}

std::unique_ptr<const AcGiImagePrimitive> AcPlInstancePictures::painted(const Content& content,
                                                                        double pixelSize) const {
  auto picture = std::make_unique<AcGiImagePrimitive>();  // none drawn: no pixels
  // A pixel's margin round the extents, for line ends and widths.
  const double width = std::ceil((content.hi.x - content.lo.x) / pixelSize) + 2;
  // Content of 10 x 5 units at 0.5 a pixel gives 22 x 12 = 264 pixels, and so needs at least 264
  // primitives to be painted.
  const double height = std::ceil((content.hi.y - content.lo.y) / pixelSize) + 2;
  // The sizes stay doubles until this test has bounded them, so huge extents cannot overflow an
  // int.
  if (width * height > kMostPixels || double(acgiPrimitiveCount(*content.list)) < width * height)
    return picture;
  const AcGePoint2d lo(content.lo.x - pixelSize, content.lo.y - pixelSize);
  // Measured from the rounded pixel counts rather than the extents, so a pixel spans exactly
  // pixelSize both ways.
  const AcGePoint2d hi(lo.x + width * pixelSize, lo.y + height * pixelSize);
  const AcPlPictureView view = AcPlPictureView::fromWindow(lo, hi, int(width), int(height));
  std::vector<std::uint32_t> pixels;
  if (render_(*content.list, view, pixels) != Acad::eOk) return picture;
  picture->width = static_cast<std::uint32_t>(width);
  picture->height = static_cast<std::uint32_t>(height);
  picture->pixels = std::move(pixels);
  picture->position.set(lo.x, lo.y, 0);
  picture->u.set(hi.x - lo.x, 0, 0);
  picture->v.set(0, hi.y - lo.y, 0);
  return picture;
}
