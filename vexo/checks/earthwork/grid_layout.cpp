/*
 * Works out how many squares cover a rectangle and draws the lines of the resulting grid. The grid
 * hangs from its upper-left corner, with columns running right and rows running down, so y falls
 * as the row number grows.
 */
#include "vexo/checks/earthwork/grid_layout.h"

#include <algorithm>

#include "plandb/helpers/entity_creation.h"

namespace vexo {

int TfSquaresOver(double length, double spacing) {
  // At a spacing of 20, a length of 50 holds 2 whole squares covering 40 and gets a third, while
  // 40 needs just 2 and 0 needs none. The spacing must not be 0.
  int count = static_cast<int>(length / spacing);
  if (count * spacing < length) ++count;
  return count;
}

TfGridInfo TfGridOverCorners(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                             double spacing) {
  const double xmin = std::min(corner1.x, corner2.x), xmax = std::max(corner1.x, corner2.x);
  const double ymin = std::min(corner1.y, corner2.y), ymax = std::max(corner1.y, corner2.y);
  TfGridInfo grid;
  grid.origin.set(xmin, ymax, 0);
  grid.spacing = spacing;
  grid.columns = TfSquaresOver(xmax - xmin, spacing);
  grid.rows = TfSquaresOver(ymax - ymin, spacing);
  return grid;
}

void TfDrawGridLines(const TfGridInfo& grid, const CString& layer) {
  const double x0 = grid.origin.x, y0 = grid.origin.y, s = grid.spacing;
  const double right = x0 + grid.columns * s, bottom = y0 - grid.rows * s;
  // One appender serves all the lines of the grid.
  SpaceAppender space;
  for (int i = 0; i <= grid.columns; ++i)
    M_MakeLine(space, layer, AcGePoint3d(x0 + i * s, y0, 0), AcGePoint3d(x0 + i * s, bottom, 0));
  for (int j = 0; j <= grid.rows; ++j)
    M_MakeLine(space, layer, AcGePoint3d(x0, y0 - j * s, 0), AcGePoint3d(right, y0 - j * s, 0));
}

}  // namespace vexo
