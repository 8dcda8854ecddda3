// A part of a picture scaled to another size, as a picture control shows a cell of a sheet.
#pragma once

#include "host/gi/picture_file.h"

// The part of the source from (x, y), w by h pixels, scaled to width by height pixels, each
// pixel taken from the nearest one of the part; what lies outside the source is transparent
// black. Empty for an empty part or size.
AcGiPicture acgiScaledPart(const AcGiPicture& source, int x, int y, int w, int h, int width,
                           int height);
