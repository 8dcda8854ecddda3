// The red line (the site boundary) and how a square counts against it.
#pragma once

#include <optional>

#include "host/ge/gearrays.h"
#include "vexo/checks/earthwork/difference_polygon.h"
#include "vexo/checks/earthwork/grid_record.h"

class AcDbRegion;

namespace vexo {

// The vertices of the one lightweight polyline on the red-line layer; with none, several or a
// degenerate one, the message "\n没有找到有效的用地红线!\n" and the grid's rectangle instead.
AcGePoint2dArray TfGetRedLine(const TfGridInfo& grid);

// A whole square: not counted when all four corners lie outside, the square formula when none
// does, else the part inside.
std::optional<TfSquareResult> TfCalcSquareInRedLine(const AcGePoint2d& upperLeft, double spacing,
                                                    const TfCorners& corners,
                                                    const AcGePoint2dArray& redLine);
// The part of the square inside the red line, its differences interpolated; not counted when
// that part is empty, cannot be had or falls into several pieces.
std::optional<TfSquareResult> TfCalcClippedSquare(const AcGePoint2d& upperLeft, double spacing,
                                                  const TfCorners& corners,
                                                  const AcGePoint2dArray& redLine);
// The vertices of the region's outline when it has exactly one (arcs as chords); else none.
std::vector<AcGePoint2d> TfOutlineOfRegion(const AcDbRegion& region);

}  // namespace vexo
