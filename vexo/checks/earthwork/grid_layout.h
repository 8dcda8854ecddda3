// The square grid over a rectangle: its counts and its lines.
#pragma once

#include "host/base/cstring.h"
#include "vexo/checks/earthwork/grid_record.h"

namespace vexo {

// The spacing the grid and cell commands offer.
inline constexpr double kDefaultGridSpacing = 20;

// The squares needed to cover a length: the whole squares in it, plus one when they fall short.
int TfSquaresOver(double length, double spacing);
// The grid over the rectangle of two corners given in either order: its upper-left corner is
// (xmin, ymax), and the right and bottom edges move out to whole squares.
TfGridInfo TfGridOverCorners(const AcGePoint3d& corner1, const AcGePoint3d& corner2, double spacing);
// Draws columns + 1 vertical lines left to right, then rows + 1 horizontal lines top to bottom,
// on the layer.
void TfDrawGridLines(const TfGridInfo& grid, const CString& layer);

}  // namespace vexo
