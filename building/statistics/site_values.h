// The site's quantities that the index table takes from the drawing: the sums of its buildings,
// and the land areas the planner types, picks inside a boundary, traces or adds up from texts,
// hatches and closed curves.
#pragma once

#include "building/statistics/index_table.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace building {

// Households, plan and floor areas of the buildings (residential ones apart, by 10 floors or
// more and by 7 to 9) and the underground parking, from nothing: an id that is no building is
// left out.
void gatherBuildingSums(const AcDbObjectIdArray& buildings, SiteQuantities& site);

// The area of the closed outline: false unless there are as many bulges as points and at least
// two of them.
bool outlineArea(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges, double& area);

// The sum of the selected texts (read as numbers), hatches, closed curves, regions and 3D
// polylines: false when none of them gave a number.
bool selectedObjectsSum(double& sum);

// The value prompts. Each keeps the value on Enter, a cancel or a failed pick, and stores 0 for
// a negative answer. A land area is typed, or found by a point inside a boundary (P), by the
// objects selected (O) or by a traced outline (L); the prompt holds "%.2f" for the value.
void enterLandArea(const wchar_t* prompt, double& area);
// A real or a count asked with the prompt, which holds the value's format.
void enterReal(const wchar_t* prompt, double& value);
void enterCount(const wchar_t* prompt, int& count);

}  // namespace building
