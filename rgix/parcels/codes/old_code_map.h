// The built-in map from the codes of the older land-use classification to the current ones.
#pragma once

#include "host/win/arrays.h"

namespace rgix {

// Empties `map` and appends its 390 strings, three a row: old code, old name, new code.
void GetOldCodeMap(CStringArray& map);

}  // namespace rgix
