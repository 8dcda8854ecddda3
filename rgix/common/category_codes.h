// The land-use codes of statistics categories, from the code table of the data folder.
#pragma once

#include <vector>

#include "host/win/arrays.h"

namespace rgix {

// The codes of the code table whose statistics category is one of `categories`, category by
// category in table order. 1 when a code was found; `why`, when given, says why the table could
// not be read.
int M_GetCodesByStatType(const std::vector<int>& categories, CStringArray& codes,
                         CString* why = nullptr);

}  // namespace rgix
