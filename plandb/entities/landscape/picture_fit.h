// Fitting an area's picture: its natural size from its pixels, the placement that covers the
// outline's bounding box in the picture's proportions, and the clip polygon in pixels.
#pragma once

#include "host/ge/gearrays.h"
#include "host/ge/matrix3d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector2d.h"
#include "host/ge/vector3d.h"

namespace plandb::landscape {

struct PicturePlacement {
  AcGePoint3d origin;
  AcGeVector3d u, v;
};

// The drawing size of a picture of that many pixels (a quarter millimetre a pixel, in points).
AcGeVector2d naturalPictureSize(const AcGeVector2d& pixels);

// Covers the box from `low` to `high` in the proportions of a picture of that size: a side grows
// until the box has them (a size of 0 leaves the box as it is).
PicturePlacement coverBox(const AcGePoint3d& low, const AcGePoint3d& high,
                          const AcGeVector2d& size);

// Covers the box from `low` to `high`: a side grows to keep the picture's proportions, and
// neither side is smaller than the picture's natural size.
PicturePlacement fitPicture(const AcGePoint3d& low, const AcGePoint3d& high,
                            const AcGeVector2d& natural);

// The outline's points (z dropped) carried into pixels, closed by its first point again; empty
// for no points.
AcGePoint2dArray pixelClip(const AcGePoint3dArray& outline, const AcGeMatrix3d& modelToPixel);

}  // namespace plandb::landscape
