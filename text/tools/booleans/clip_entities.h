// Hatches and raster images cut by a closed clipping curve.
#pragma once

#include "host/db/curve.h"
#include "host/db/hatch.h"
#include "host/db/rasterimage.h"

namespace text {

// Rebuilds the hatch from its loops less the clipping area; unchanged when nothing is left.
// Both come open for reading; the hatch or image is upgraded to writing when it changes.
void ClipHatch(AcDbHatch* hatch, const AcDbCurve* clip);
// Gives the image a polygonal clip boundary of what the clipping area leaves of it, when that is
// one outline; 1 when the image's own outline could be made.
int ClipImage(AcDbRasterImage* image, const AcDbCurve* clip);

}  // namespace text
