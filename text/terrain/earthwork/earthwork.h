// Cut and fill of the triangulated terrain against a horizontal level: each triangle a prism
// between the level and its plane, split along the level line where the level crosses it.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace text {

struct EarthworkTotals {
  double cut = 0, fill = 0;                // volumes
  double cutSurface = 0, fillSurface = 0;  // areas on the ground
  double cutPlan = 0, fillPlan = 0;        // areas in plan
};

// The elevation range seen so far: the lowest starts at 100000, the highest at −1.
struct ElevationRange {
  double lowest = 100000;
  double highest = -1;
};

// The triangle's true area and plan area; always 1.
int TriangleAreas(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                  double& trueArea, double& planArea);

// Adds the triangle's cut and fill at the level to the totals and widens the range.
void triangleEarthwork(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                       double level, EarthworkTotals& totals, ElevationRange& range);
// The same for a TIN triangle entity; 0 (nothing added) unless it gives exactly three vertices.
int TriangleEarthwork(AcDbObjectId triangle, double level, EarthworkTotals& totals,
                      ElevationRange& range);

// The corners of the usable triangles among the entities, three a triangle.
AcGePoint3dArray tinCorners(const AcDbObjectIdArray& triangles);
// The totals of all the triangles (corners 3i … 3i+2) at the level.
EarthworkTotals earthworkAt(const AcGePoint3dArray& corners, double level, ElevationRange& range);
// The level where cut and fill balance: from 0, at most ten corrections by the difference over
// the plan area, the last when the difference falls below 100.
double balanceLevel(const AcGePoint3dArray& corners, ElevationRange& range);

// The report's lines, each with its leading "\n", as printed.
std::vector<CString> earthworkReportLines(double level, double balance,
                                          const EarthworkTotals& totals,
                                          const ElevationRange& range);
// Asks for triangles and prints the report at the level; 1 when printed.
int EarthworkReport(double level);

}  // namespace text
