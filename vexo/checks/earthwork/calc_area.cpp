/*
 * Settles which polygon an elevation calculation covers and which grid nodes belong to it. The
 * user's answer selects the grid rectangle, the red line or a picked polyline, and all three
 * arrive in the same output array. Node selection then walks the grid from its upper-left origin,
 * with x growing by column and y falling by row, and probes the surroundings of each node against
 * that polygon.
 */
#include "vexo/checks/earthwork/calc_area.h"

#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/polygon_tests.h"
#include "vexo/checks/earthwork/cell_regions.h"
#include "vexo/checks/earthwork/red_line.h"

namespace vexo {
namespace {

// The eight neighbours in the order they are tried, in spacings from the node.
constexpr int kAround[8][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

AcGePoint2dArray TfGridRectangle(const TfGridInfo& grid) {
  const double x = grid.origin.x, y = grid.origin.y;
  const double right = x + grid.columns * grid.spacing, bottom = y - grid.rows * grid.spacing;
  AcGePoint2dArray rectangle;
  for (const AcGePoint2d& p :
       {AcGePoint2d(x, y), AcGePoint2d(right, y), AcGePoint2d(right, bottom), AcGePoint2d(x, bottom)})
    rectangle.append(p);
  return rectangle;
}

bool TfGetCalcArea(const TfGridInfo& grid, AcGePoint2dArray& polygon) {
  int answer = 1;
  if (!M_GetInt(L"选择计算区域[全部网格(0)/用地红线(1)/闭合多段线(2)]", 1, answer, 0)) return false;
  switch (answer) {
    case 0:
      polygon = TfGridRectangle(grid);
      return true;
    case 1:
      polygon = TfGetRedLine(grid);
      return true;
    case 2:
      return TfPickBoundary(polygon);
    default:
      return false;
  }
}

bool TfPickBoundary(AcGePoint2dArray& vertices) {
  const wchar_t* prompts[2] = {L"\n选择区域界线(闭合多段线):", L""};
  // The filter limits the pick to lightweight polylines, the type whose vertices are read below.
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  SelectionSetGuard selection;
  // The mode string asks for a single pick and for the prompts given here instead of the standard
  // ones.
  if (acedSSGet(L":$:S", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return false;
  const AcDbObjectIdArray picked = pxaSelectionSetIds(selection.name());
  if (picked.isEmpty()) return false;
  vertices = TfPolylineVertices(picked[0]);
  return !vertices.isEmpty();
}

bool TfNearArea(const AcGePoint2d& node, double spacing, const AcGePoint2dArray& polygon) {
  // A node outside the polygon still counts if a neighbour falls inside: at spacing 10, a node 5
  // left of the edge passes through its right neighbour.
  for (const auto& step : kAround) {
    const AcGePoint2d p(node.x + step[0] * spacing, node.y + step[1] * spacing);
    if (M_PtInPolygon(p, polygon) == 1) return true;
  }
  return false;
}

AcGePoint3dArray TfNodesNearArea(const TfGridInfo& grid, const AcGePoint2dArray& polygon) {
  AcGePoint3dArray nodes;
  const double s = grid.spacing;
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.columns; ++c) {
      const AcGePoint2d node(grid.origin.x + c * s, grid.origin.y - r * s);
      if (TfNearArea(node, s, polygon)) nodes.append(AcGePoint3d(node.x, node.y, 0));
    }
  return nodes;
}

}  // namespace vexo
