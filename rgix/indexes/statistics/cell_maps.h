// Where the class rows of the land-use sums go in the two tables of the balance report: the
// area into the code's row and area column, the share into the column after it.
#pragma once

#include <vector>

#include "host/win/arrays.h"

namespace rgix {

// Both append (row, column, text) twice per class row whose code is on the map (compared
// ignoring case) and answer 1 when one was: table 1, the land-use summary (ZZ … E8, rows 2 to
// 12), and table 2, the construction land balance (R … ZC, rows 2 to 62).
int MapLandSummaryCells(const CStringArray& codes, const CStringArray& areas,
                        const CStringArray& shares, std::vector<int>& rows,
                        std::vector<int>& columns, CStringArray& texts);
int MapLandBalanceCells(const CStringArray& codes, const CStringArray& areas,
                        const CStringArray& shares, std::vector<int>& rows,
                        std::vector<int>& columns, CStringArray& texts);

}  // namespace rgix
