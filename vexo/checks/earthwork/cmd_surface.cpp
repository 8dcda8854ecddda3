// LeastSqu and MakeTFMesh: a design plane fitted through the current elevations of an area, and
// the 3D meshes of the current and the design elevations.
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "vexo/checks/earthwork/calc_area.h"
#include "vexo/checks/earthwork/design_surface.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/earthwork_memory.h"
#include "vexo/checks/earthwork/earthwork_view.h"
#include "vexo/checks/earthwork/progress_meter.h"

namespace vexo {
namespace {

constexpr int kCurrentColour = 1, kDesignColour = 5;

void zoomToGrid(const TfGridInfo& grid) {
  const double x = grid.origin.x, y = grid.origin.y, s = grid.spacing;
  TfZoomGrid({x, y, 0}, {x + grid.columns * s, y - grid.rows * s, 0});
}

// The current elevations of the nodes near the area as fit points; empty after a break.
bool fitPoints(const TfGridInfo& grid, const AcGePoint2dArray& area, AcGePoint3dArray& points) {
  TfNodeArray nodes(grid);
  if (!nodes) {
    acutPrintf(L"\n内存不够!");
    return false;
  }
  TfCollectElevations(TfLayer(EarthworkLayer::kCurrent), grid, &nodes[0], 0);
  const double s = grid.spacing;
  TfMeter meter(L"优化计算", grid.rows);
  for (int r = 0; r < grid.rows; ++r) {
    acedSetStatusBarProgressMeterPos(r);
    if (acedUsrBrk()) break;
    for (int c = 0; c < grid.columns; ++c) {
      const TfNode& node = nodes[std::size_t(r) * grid.columns + c];
      if (!node.isSet[0][kAboveRight]) continue;
      const AcGePoint2d at(grid.origin.x + c * s, grid.origin.y - r * s);
      if (TfNearArea(at, s, area)) points.append({at.x, at.y, node.value[0][kAboveRight]});
    }
  }
  return true;
}

}  // namespace

void TfWriteDesignPlane(const TfGridInfo& grid, const AcGePoint3dArray& points, bool change) {
  AcGePoint3dArray textPoints;
  AcDbObjectIdArray ids;
  TfCollectTexts(textPoints, ids);
  const TfPlane plane = TfFitPlane(points);
  const int n = points.length(), step = TfMeterStep(n);
  TfMeter meter(change ? L"数据更改" : L"数据生成", n);
  for (int i = 0; i < n; ++i) {
    if (i % step == 0) {
      acedSetStatusBarProgressMeterPos(i);
      if (acedUsrBrk()) break;
    }
    const AcGePoint3d& p = points[i];
    CString text;
    text.Format(L"%.2f", plane.a * p.x + plane.b * p.y + plane.c);
    // A design text stands at its own point beside the node, not on it: that is where one is
    // looked for.
    const AcGePoint3d at = TfElevationTextPoint(p.x, p.y, grid.spacing, 1);
    if (change && TfReplaceNearText(textPoints, ids, at, grid.spacing, text)) continue;
    TfMakeElevationText(text, p.x, p.y, grid.spacing, 1);
  }
}

void LeastSqu() {
  TfLoadLayers();
  TfGridInfo grid;
  if (!TfLoadGrid(grid)) return;
  AcGePoint2dArray area;
  if (!TfGetCalcArea(grid, area)) return;
  const bool change = TfHasTexts(TfLayer(EarthworkLayer::kDesign));
  if (change && M_GetYesNo(L"\n修改现有设计标高数据吗[是(Y)/否(N)]?", 0) != 1) return;
  zoomToGrid(grid);
  AcGePoint3dArray points;
  if (!fitPoints(grid, area, points)) return;
  if (points.length() <= 2) return;
  TfWriteDesignPlane(grid, points, change);
  // The plane balances the heights at the fit points, not the volumes of the squares, which
  // weigh the nodes unequally and split at the zero lines.
  acutPrintf(L"\n设计平面按最小二乘法拟合%d个网格点的现状标高：各点设计与现状标高之差的和为零，"
             L"但填方量与挖方量不一定相等。",
             points.length());
}

void MakeTFMesh() {
  double& remembered = earthworkMemory().meshScale;
  double scale = remembered;
  if (!M_GetReal(kMeshZScale, remembered, scale, 0)) return;
  remembered = scale;
  if (!(scale > 0)) return;
  TfLoadLayers();
  TfGridInfo grid;
  if (!TfLoadGrid(grid)) return;
  const CString layer = M_GetLayerText(L"DX-3DM", 1);
  zoomToGrid(grid);
  TfNodeArray nodes(grid);
  if (!nodes) {
    acutPrintf(L"\n 内存不够!");
    return;
  }
  // Without two squares each way there is no inner ring of nodes for the outer one to repeat.
  if (grid.columns < 2 || grid.rows < 2) {
    acutPrintf(kGridError);
    return;
  }
  for (int kind : {0, 1}) TfCollectElevations(TfElevationLayer(kind), grid, &nodes[0], kind);
  const int rows = grid.rows + 1, columns = grid.columns + 1;
  TfMakeMesh(layer, rows, columns, kCurrentColour, TfMeshVertices(grid, nodes, scale, 0));
  TfMakeMesh(layer, rows, columns, kDesignColour, TfMeshVertices(grid, nodes, scale, 1));
}

}  // namespace vexo
