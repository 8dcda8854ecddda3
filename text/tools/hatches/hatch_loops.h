// The work of the hatch tools on one hatch at a time, through its loops.
#pragma once

#include "host/db/hatch.h"
#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace text {

// Drops every text-box loop and every loop without the external flag.
void RemoveHoles(const ads_name hatch);
// Prints the loop types, one block of lines per loop.
void PrintLoopTypes(const ads_name hatch);
// Rebuilds the hatch on new boundary outlines that it then follows.
void MakeHatchAssoc(const ads_name hatch);
// Appends the loops of the hatch to the target and erases it; 1 when a loop was appended.
int MergeHatchInto(const ads_name hatch, AcDbHatch* target);
// 1 when one of the two closed outlines holds the other.
int OutlinesNested(AcDbObjectId a, AcDbObjectId b);
// Replaces the hatch by one hatch per outer loop with the holes it holds; 1 when replaced.
int SplitHatch(const ads_name hatch);
// Mode 1 multiplies the pattern scale by the value, any other mode sets it.
void ScaleHatchPattern(const ads_name hatch, double value, int mode);

}  // namespace text
