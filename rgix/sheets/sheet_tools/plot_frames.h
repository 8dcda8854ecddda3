// Plot frames: a frame polyline marked for batch plotting with its print number.
#pragma once

#include "host/db/objectid.h"

namespace rgix {

// "UsePlot" "1" and "CodeName" the number on the frame; 1 when it could be opened.
int MarkPlotFrame(AcDbObjectId frame, int number);

}  // namespace rgix
