// autogetxz, autogetsj: elevation texts at the grid nodes near a calculation area, interpolated
// in the triangulation of the terrain samples of the drawing.
#include "host/rx/print.h"
#include "plandb/helpers/terrain.h"
#include "vexo/checks/earthwork/calc_area.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/elevations.h"

namespace vexo {
namespace {

constexpr const wchar_t* kOutsideMessages[2] = {
    L"\n共计%d个现状标高采集错误！其位置处于现状离散点覆盖范围之外",
    L"\n共计%d个设计高程采集错误！其位置处于设计标高点覆盖范围之外",
};

// The terrain samples of the kind; the reader prints why when there are none.
bool terrainSamples(int kind, AcGePoint3dArray& samples) {
  return kind == 1 ? M_GetDimHgtPtData(samples) != 0 : M_GetLsdData(samples, 1) != 0;
}

}  // namespace

bool TfReportOutside(const AcGePoint3dArray& nodes, int kind) {
  int outside = 0;
  for (const AcGePoint3d& node : nodes)
    if (node.z < 0) ++outside;
  if (outside) acutPrintf(kOutsideMessages[kind == 1], outside);
  return outside == 0;
}

bool TfAutoElevations(int kind) {
  TfGridInfo grid;
  if (!TfLoadGrid(grid)) return false;
  AcGePoint2dArray area;
  if (!TfGetCalcArea(grid, area)) return false;
  AcGePoint3dArray samples;
  if (!terrainSamples(kind, samples)) return false;
  AcGePoint3dArray nodes = TfNodesNearArea(grid, area);
  if (!M_CalHgtByPt(samples, nodes)) return false;
  TfReportOutside(nodes, kind);
  bool written = false;
  for (const AcGePoint3d& node : nodes) {
    if (!(node.z > 0)) continue;
    CString text;
    text.Format(L"%.2f", node.z);
    if (TfMakeElevationText(text, node.x, node.y, grid.spacing, kind)) written = true;
  }
  return written;
}

void autogetxz() {
  TfLoadLayers();
  TfAutoElevations(0);
}

void autogetsj() {
  TfLoadLayers();
  TfAutoElevations(1);
}

}  // namespace vexo
