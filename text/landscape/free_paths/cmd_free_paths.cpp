// FreeRoad and DrawWEdge: free garden paths (two spline edges) and water edges (a thick polyline
// and a spline) along a centre line picked point by point.
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/free_paths/free_paths_commands.h"
#include "text/landscape/free_paths/free_paths_memory.h"
#include "text/landscape/free_paths/spline_jig.h"

namespace text {
namespace {

// Draws the strip with the remembered width and keeps the width it ended with.
void drawStrip(const wchar_t* layerKey, int waterFlag, double& width) {
  AcdbPxaSplineJig jig;
  jig.layer = M_GetLayerText(layerKey, 1);
  jig.width = width;
  jig.waterFlag = waterFlag;
  jig.draw();
  width = jig.width;
}

}  // namespace

void FreeRoad() { drawStrip(L"GN-CUR", 0, freePathsMemory().pathWidth); }

void DrawWEdge() {
  FreePathsMemory& memory = freePathsMemory();
  if (memory.waterWidth == 0) {
    int scale = 1000;
    M_GetPageScale(scale);
    memory.waterWidth = 3 * scale * 0.001;
  }
  drawStrip(L"GN-WAT", 1, memory.waterWidth);
}

}  // namespace text
