// Work on the paper viewports of plan sheets: switching spaces, scales and views, frame blocks
// (CLayout's viewport tools), and the listing of a viewport.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point2d.h"
#include "rgix/sheets/layouts/layout.h"

class AcDbViewport;

namespace rgix {

// The model point at the centre of what the viewport shows.
AcGePoint2d modelCentre(const AcDbViewport* viewport);
// The lines ListVport prints for a viewport.
CString DescribeVport(const AcDbViewport* viewport);

}  // namespace rgix
