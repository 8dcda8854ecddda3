// The land-use hatch table applied to hatches: line patterns by the code of their layer, or solid.
#pragma once

#include "host/db/hatch.h"
#include "object/tools/land_use/hatch_table.h"

namespace object {

// How many evaluations one hatch may take while its scale doubles on "too dense".
inline constexpr int kMostHatchEvaluations = 1000;

// Gives the hatch the row's predefined pattern and angle, the row's scale times the drawing
// scale denominator / 1000 × 2, and evaluates it, doubling the scale while it is too dense. A
// pattern the host does not know leaves the hatch as it was: false.
bool applyHatchRow(AcDbHatch* hatch, const HatchRow& row, int scaleDenominator);
// The row of the hatch's layer's code applied; false when no row matches.
bool applyHatchTable(AcDbHatch* hatch, const HatchRows& rows, int scaleDenominator);
// Makes the hatch solid and evaluates it.
void makeHatchSolid(AcDbHatch* hatch);

}  // namespace object
