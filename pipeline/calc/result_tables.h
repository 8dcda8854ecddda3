// The four hydraulic result tables: their heads in column order and the window's title.
#pragma once

#include "host/win/arrays.h"

namespace pipeline {

enum class ResultTable { kDrain, kSewage, kRain, kSupply };

// Appends the table's heads: 20 for the combined sewer, the sewage and the rain tables, 11 for
// the supply table.
void appendResultHeads(ResultTable table, CStringArray& heads);
const wchar_t* resultTitle(ResultTable table);

}  // namespace pipeline
