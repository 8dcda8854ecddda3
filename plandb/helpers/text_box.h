// The host's text box of a text described by its string, height, width factor, obliquing angle
// and style name, at the origin.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point2d.h"
#include "plandb/helpers/export.h"

namespace plandb {

// The lower-left and upper-right corners; false when the host does not answer normally.
PLANDB_API bool measureTextBox(const CString& text, double height, double widthFactor,
                               double oblique, const CString& style, AcGePoint2d& lower,
                               AcGePoint2d& upper);

}  // namespace plandb
