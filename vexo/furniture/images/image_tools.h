// The host's raster images as the image commands change them: their display options, width,
// folder and clip boundary, the polygon of a curve, and the zoom onto a corner.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace vexo {

// SetImageDisplay's choices: 0 show, 1 show unaligned, 2 clip, 3 transparent, 4 show and
// transparent together.
enum ImageDisplayChoice : int {
  kImageShow = 0,
  kImageShowUnaligned = 1,
  kImageClip = 2,
  kImageTransparent = 3,
  kImageShowTransparent = 4,
};

// Points the image's definition at the file of the same name in the folder (ending in a
// separator) when the host finds it there; the old path stays otherwise.
void RepathImage(AcDbObjectId image, const CString& folder);
// Sets one display option of an image (class AcDbRasterImage exactly) on or off.
void SetImageDisplay(AcDbObjectId image, int choice, bool on);
// Selects images with "\n选择图像实体:" and sets the option of each.
void SetSelectedImagesDisplay(int choice, bool on);
// 1 and the length of the image's bottom edge; 0 for anything but an image.
int GetImageWidth(AcDbObjectId image, double& width);
// The curve's points closed by its first one again; 1 when the polygon has more than 3 points.
int GetCurvePolygon(AcDbObjectId curve, AcGePoint2dArray& polygon);
// Clips the image (or an entity of a class derived from it) to the polygon in drawing
// coordinates; 1 when the host took the boundary.
int SetImageClip(AcDbObjectId image, const AcGePoint2dArray& polygon);
// The image's boundary corners V1 to V4 (lower left, upper left, upper right, lower right);
// false for anything but an image.
bool ImageBoundary(AcDbObjectId image, AcGePoint3dArray& vertices);
// The zoom window of mode 0 to 3 about the corners of the boundary.
void ZoomWindowOfCorner(const AcGePoint3dArray& vertices, int mode, AcGePoint3d& from,
                        AcGePoint3d& to);
// Zooms onto the corner of the mode with the host's zoom window.
void ZoomImageCorner(const AcGePoint3dArray& vertices, int mode);

}  // namespace vexo
