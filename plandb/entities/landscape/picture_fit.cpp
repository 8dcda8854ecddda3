/*
 * Sizes a picture over an outline's bounding box and builds its clip polygon; fitPicture starts
 * from coverBox's result and then applies the natural size as a minimum.
 */
#include "plandb/entities/landscape/picture_fit.h"

namespace plandb::landscape {

namespace {
constexpr double kPixelMm = 0.25;
constexpr double kMmPerPoint = 2.8346;
}  // namespace

AcGeVector2d naturalPictureSize(const AcGeVector2d& pixels) {
  return AcGeVector2d(pixels.x * kPixelMm / kMmPerPoint, pixels.y * kPixelMm / kMmPerPoint);
}

PicturePlacement coverBox(const AcGePoint3d& low, const AcGePoint3d& high,
                          const AcGeVector2d& size) {
  double dx = high.x - low.x, dy = high.y - low.y;
  // A 10 by 4 box with a 2 by 1 picture gives wh 8 and hw 5, so only the height grows, to 5.
  const double wh = size.y != 0 ? size.x * dy / size.y : 0;
  const double hw = size.x != 0 ? size.y * dx / size.x : 0;
  if (wh > dx) dx = wh;
  if (hw > dy) dy = hw;
  return {low, AcGeVector3d(dx, 0, 0), AcGeVector3d(0, dy, 0)};
}

PicturePlacement fitPicture(const AcGePoint3d& low, const AcGePoint3d& high,
                            const AcGeVector2d& natural) {
  PicturePlacement placed = coverBox(low, high, natural);
  if (natural.x > placed.u.x) placed.u.x = natural.x;
  if (natural.y > placed.v.y) placed.v.y = natural.y;
  return placed;
}

AcGePoint2dArray pixelClip(const AcGePoint3dArray& outline, const AcGeMatrix3d& modelToPixel) {
  AcGePoint2dArray clip;
  for (int i = 0; i < outline.length(); ++i) {
    AcGePoint3d p(outline[i].x, outline[i].y, 0);
    p.transformBy(modelToPixel);
    clip.append(AcGePoint2d(p.x, p.y));
  }
  // The explicit copy matters: clip[0] refers into the array's own storage, which append may
  // reallocate.
  if (clip.length() > 0) clip.append(AcGePoint2d(clip[0]));
  return clip;
}

}  // namespace plandb::landscape
