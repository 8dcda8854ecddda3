// Sorting a report list by the texts of one column.
#pragma once

#include "host/win/controls_report.h"

namespace rgix {

// Sorts the rows by the texts of the column, case ignored, keeping the order of equal rows;
// each row's item data becomes its index before the sort, so that the comparison can read the
// rows' texts.
void SortRowsByColumn(CListCtrl& list, int column, bool ascending);

}  // namespace rgix
