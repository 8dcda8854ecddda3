// Figures the drafting entities draw and explode into.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/db/text.h"
#include "host/ge/point3d.h"

namespace plandb::drafting {

// A text with the drawing's default properties, rotation 0 and the width factor; the style is
// the drawing's default for null.
std::unique_ptr<AcDbText> makeText(const AcGePoint3d& at, const CString& line, AcDbObjectId style,
                                   double height, double widthFactor = 1.0);

}  // namespace plandb::drafting
