// The calculation area of the commands that take elevations from the terrain or fit a design
// plane: the whole grid, the red line or a picked boundary, and the nodes that count as near it.
#pragma once

#include <vector>

#include "host/ge/gearrays.h"
#include "vexo/checks/earthwork/grid_record.h"

namespace vexo {

// The grid's rectangle, clockwise from the upper-left corner (four vertices).
AcGePoint2dArray TfGridRectangle(const TfGridInfo& grid);
// Asks "选择计算区域[全部网格(0)/用地红线(1)/闭合多段线(2)]" (default 1): the grid, the red line
// (the grid when there is none) or a picked boundary. False on cancel or another number.
bool TfGetCalcArea(const TfGridInfo& grid, AcGePoint2dArray& polygon);
// One picked lightweight polyline: its vertices in order (arcs as chords), open or closed alike;
// true when any was read.
bool TfPickBoundary(AcGePoint2dArray& vertices);
// True when one of the eight grid points around the node at one spacing lies strictly inside.
bool TfNearArea(const AcGePoint2d& node, double spacing, const AcGePoint2dArray& polygon);
// The nodes (c, r), c < columns and r < rows, near the area, row by row, at height 0.
AcGePoint3dArray TfNodesNearArea(const TfGridInfo& grid, const AcGePoint2dArray& polygon);

}  // namespace vexo
