// The land-use balance table drawn from its form: the block 指标用地平衡表 (from the data folder's
// drawing of that name when the drawing lacks it) exploded into the current space, its visible
// attribute definitions G_M… and G_R… showing the areas and shares of the standard classes.
#pragma once

#include "host/ed/ssget.h"
#include "host/win/arrays.h"
#include "rgix/indexes/statistics/land_statistics.h"

class AcDbBlockReference;

namespace rgix {

// The area fields G_MR … G_MZ, then the share fields G_RR … G_RZ, in the rows of the standard
// classes (合计 as Z).
CStringArray M_BalanceFieldNames();
// Explodes the reference into the current space and the selection: an attribute definition
// stays only when it is visible and its tag is one of the names (ignoring case), and then shows
// the name's value as its tag. 1 when a piece was added.
int M_ExplodeWithValues(const AcDbBlockReference& reference, const CStringArray& names,
                        const CStringArray& values, ads_name selection);
// Draws the form with the sums at the text height and lets the user drag it into place (a
// cancelled drag erases it): 1 when it was placed.
int M_DrawBalanceBlock(const StandardClasses& sums, double height);

}  // namespace rgix
