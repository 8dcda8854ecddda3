// The road parameter text as the road commands write it: the section kind, then the widths of the
// strips from the left edge to the right edge.
#pragma once

#include <span>

#include "host/base/cstring.h"

namespace object {

// "%d;" of the kind, then the widths joined by "+", each "%.2f" with one trailing "0" dropped
// (3.50 gives 3.5, 0.00 gives 0.0, 12.25 stays).
CString roadParmText(int kind, std::span<const double> widths);

}  // namespace object
