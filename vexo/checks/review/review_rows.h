// A row of the review window's list: one text per column.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace vexo {

using ReviewRow = std::vector<CString>;

}  // namespace vexo
