// Parcel field tables: one row of 69 columns per selected parcel ("序号" and the parcel's 68
// attribute texts), kept by the statistics category of the parcel's main code, then cut down to
// the columns of a field set and closed by a total row.
#pragma once

#include <vector>

#include "host/win/arrays.h"

namespace rgix {

// The column of the parcel number and of the main land-use code in a parcel row.
inline constexpr int kLandNoColumn = 1;
inline constexpr int kMainCodeColumn = 66;

// Rows of every parcel chosen (Enter takes all), sorted by parcel number; the heads and sum kinds
// from the first parcel. 1 when parcels were selected.
int M_CollectLandRows(CStringArray& heads, CStringArray& cells, CUIntArray& sumKinds);
// Rows by parcel number as text without regard to case, by selection sort (the first of equal
// numbers taken first). Nothing happens unless the cells are whole rows of columnCount.
void M_SortRowsByLandNo(CStringArray& cells, int columnCount);
// The rows of the parcels whose main code has one of the categories, grouped by code in the
// order of M_GetCodesByStatType; all rows without categories. 1 when a row was kept; `why`, when
// given, says why the code table could not be read.
int M_CollectFieldTable(const std::vector<int>& categories, CStringArray& heads,
                        CStringArray& cells, CUIntArray& sumKinds, CString* why = nullptr);
// Appends "总计" and the sums of the summed columns ("%.0f" kind 1, "%.2f" kind 2).
void M_AddTotalRow(const CUIntArray& sumKinds, CStringArray& cells, int columnCount);

// A field table cut to the (caption, column number) pairs of a field set: a column per pair
// whose number is below the row width, empty for a negative number, the row number for 0; then
// the total row. 1 when a column was made.
int M_MakeFieldSetTable(const CStringArray& pairs, const CUIntArray& sumKinds,
                        const CStringArray& cells, CStringArray& outHeads, CStringArray& outCells);

}  // namespace rgix
