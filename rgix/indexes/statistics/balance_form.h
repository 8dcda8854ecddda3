// The land-use balance table drawn from its form: the block 指标用地平衡表 (from the data folder's
// drawing of that name when the drawing lacks it) exploded into the current space, its visible
// attribute definitions "G_M" + code and "G_R" + code showing the area and share of that code of
// the data folder's code table.
#pragma once

#include "host/ed/ssget.h"
#include "host/win/arrays.h"
#include "rgix/indexes/reports/balance.h"

class AcDbBlockReference;

namespace rgix {

// The form's field names and their values: "G_M" + code the area in hectares and "G_R" + code
// the share in percent ("%.2f"), for every code summed, then "0.00" for every code of the table
// that no area reached.
void M_BalanceFields(const CodeTableSums& sums, CStringArray& names, CStringArray& values);
// Explodes the reference into the current space and the selection: an attribute definition
// stays only when it is visible and its tag is one of the names (ignoring case), and then shows
// the name's value as its tag. 1 when a piece was added.
int M_ExplodeWithValues(const AcDbBlockReference& reference, const CStringArray& names,
                        const CStringArray& values, ads_name selection);
// Draws the form with the sums at the text height, its top-left corner dragged into place by
// the user (a cancelled drag erases it): 1 when it was placed. Without the form, 0 and why.
int M_DrawBalanceBlock(const CodeTableSums& sums, double height, CString& why);

}  // namespace rgix
