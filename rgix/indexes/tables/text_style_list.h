// The drawing's text styles with a name, in the style table's order.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace rgix {

struct TextStyleEntry {
  CString name;
  AcDbObjectId id;
};

std::vector<TextStyleEntry> textStyleList();

}  // namespace rgix
