// CalAnyW, DXHightFX, DixinPodu, DxPoduDir and DxPoduTxt: their questions, then the work.
#include <algorithm>

#include "host/ed/grread.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"
#include "text/module_state.h"
#include "text/terrain/analysis/analysis_commands.h"
#include "text/terrain/analysis/analysis_memory.h"
#include "text/terrain/analysis/aspect_analysis.h"
#include "text/terrain/analysis/point_query.h"
#include "text/terrain/analysis/slope_analysis.h"
#include "text/terrain/common/dialogs/podu_colr.h"

namespace text {
namespace {

constexpr int kDefaultRows = 20;

// The three edges of a triangle in the complementing colour: drawn twice, they are gone.
void drawHighlight(const AcGePoint3dArray& corners) {
  for (int i = 0; i < 3; ++i) {
    const AcGePoint3d& from = corners[i];
    const AcGePoint3d& to = corners[(i + 1) % 3];
    const ads_point a = {from.x, from.y, from.z};
    const ads_point b = {to.x, to.y, to.z};
    acedGrDraw(a, b, -1, 1);
  }
}

}  // namespace

// Triangulates once, then answers points until acedGetPoint returns something other than RTNORM,
// as on Enter or Esc. highlighted holds the triangle now marked on the screen, so that drawing it
// again can remove it.
void CalAnyW() {
  AcGePoint3dArray points;
  if (!M_GetLsdData(points, 1)) return;
  AcGePoint3dArray triangles;
  if (!M_GetTrianglePts(points, triangles)) return;
  AcGePoint3dArray highlighted;
  ads_point picked;
  while (acedGetPoint(nullptr, L"\n输入位置:", picked) == RTNORM) {
    const AcGePoint3d point(picked[0], picked[1], picked[2]);
    PointQuery query;
    // A point without a height asks again and leaves the last highlight standing.
    if (!QueryTerrainAt(triangles, point, query)) continue;
    if (query.triangle.length() == 3) {
      // The old triangle is cleared before the new one is drawn. A second pick in the same
      // triangle therefore clears it and draws it again, and it stays visible.
      if (!highlighted.isEmpty()) drawHighlight(highlighted);
      drawHighlight(query.triangle);
      highlighted = query.triangle;
    }
    acutPrintf(L"%s", PointQueryLine(point, query).GetString());
  }
  if (!highlighted.isEmpty()) drawHighlight(highlighted);
}

void DXHightFX() {
  AnalysisMemory& memory = remembered<AnalysisMemory>();
  AcGePoint3dArray points;
  if (!M_GetLsdData(points, 1)) return;
  // Compares heights only. The results are iterators that are dereferenced below, so points must
  // not be empty here.
  const auto [lowest, highest] =
      std::minmax_element(points.begin(), points.end(),
                          [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.z < b.z; });
  ColourTable table;
  // A copy goes to the dialog, so a cancelled dialog leaves the remembered mode as it was.
  int mode = memory.elevationMode;
  if (!AskColourTable(L"设置高程颜色", TableKind::kElevation, mode, kDefaultRows, lowest->z,
                      highest->z, table))
    return;
  memory.elevationMode = mode;
  if (table.rows() == 0) return;
  if (mode == 1) {
    // Only 3D faces use the factor, so solid fills skip the question. Cancelling it draws nothing
    // and keeps the old factor.
    double factor = memory.zFactor;
    if (!M_GetReal(L"输入沿Z方向缩放倍数", memory.zFactor, factor, 0)) return;
    memory.zFactor = factor;
  }
  DrawElevationBands(points, table, mode, memory.zFactor);
}

void DixinPodu() {
  AnalysisMemory& memory = remembered<AnalysisMemory>();
  ColourTable table;
  int method = memory.slopeMethod;
  // 0 and 100 stand where DXHightFX passes the lowest and highest elevation; no slope has been
  // worked out yet at this point.
  if (!AskColourTable(L"设置坡度颜色", TableKind::kSlope, method, kDefaultRows, 0, 100, table))
    return;
  if (table.rows() == 0) return;
  memory.slopeMethod = method;
  if (method == 0)
    PoduByTriangles(table);
  else if (method == 1)
    PoduByGrid(table);
}

void DxPoduDir() {
  int way = 0;
  if (!M_GetInt(kAspectDrawing, 0, way, 0)) return;
  // Fills need no layer key, because FillAspectClass makes a layer for the class it finds. 1 draws
  // arrows on the DM-POD layer, and any other number draws them on the current layer.
  if (way == 0)
    DrawTerrainAspects(nullptr, AspectDrawing::kClassFill);
  else
    DrawTerrainAspects(way == 1 ? L"DM-POD" : nullptr, AspectDrawing::kArrow);
}

void DxPoduTxt() { DrawTerrainAspects(L"DM-POD", AspectDrawing::kLabel); }

}  // namespace text
