// The recordings: a walk-through along a path curve and a run of screen captures, each written
// as an AVI video.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace text {

// The camera at each sample of the path looking at the target, the drawing view captured after
// each step; the path hidden meanwhile, the modes and UCSICON set and put back, the world plan
// view at the end. The number of frames written (the break key stops early).
int recordWalkThrough(AcDbObjectId path, const AcGePoint3d& target, double step,
                      const CString& file);

// 100 captures of the whole screen in 8 bits, frame i at position 10 i; the frames written.
int recordScreen(const CString& file);

}  // namespace text
