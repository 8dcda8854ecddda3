// Drawing tables rebuilt from loose table lines and texts: every distinct x and y of the line
// ends and vertices is a boundary, every text goes into the cell holding its insertion point.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace rgix {

// Coordinates closer than this are one boundary.
constexpr double kSameBoundary = 0.0001;

// What a selection of lines and texts gives.
struct LooseTable {
  std::vector<AcGePoint3d> gridPoints;
  std::vector<CString> texts;
  std::vector<double> heights;
  std::vector<AcGePoint3d> positions;
  std::vector<AcDbObjectId> styles;
};

// Adds the points or texts of the entity to the lists; other entities add nothing.
void CollectLooseEntity(AcDbObjectId id, LooseTable& loose);

// The distinct x ascending and y descending of the points, each at the first coordinate met
// within kSameBoundary; 1 when any was added.
int GridCoordinates(const std::vector<AcGePoint3d>& points, std::vector<double>& xs,
                    std::vector<double>& ys);
// The cell of the grid holding (x, y): left and upper boundaries belong to it, right and lower
// ones to the next. 1 when found.
int TextCell(const std::vector<double>& xs, const std::vector<double>& ys, double x, double y,
             int& row, int& column);
// Makes the drawing table on layer "TX-GID" and appends it; 1 on success.
int BuildLineTable(const std::vector<double>& xs, const std::vector<double>& ys,
                   const LooseTable& loose, const std::vector<int>& rows,
                   const std::vector<int>& columns);

}  // namespace rgix
