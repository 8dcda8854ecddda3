// Work on the paper viewports of plan sheets: switching spaces, scales and views, frame blocks
// (CLayout's viewport tools), and the listing of a viewport.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "rgix/sheets/layouts/layout.h"

class AcDbViewport;

namespace rgix {

// The lines ListVport prints for a viewport.
CString DescribeVport(const AcDbViewport* viewport);

}  // namespace rgix
