// MakeDGX and MtMesh: contours traced from the terrain, and meshes between contours.
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "text/common/entity_picks.h"
#include "text/module_state.h"
#include "text/terrain/contours/contour_mesh.h"
#include "text/terrain/contours/contour_tracing.h"
#include "text/terrain/contours/contours_commands.h"
#include "text/terrain/contours/contours_memory.h"

namespace text {

// Accepted answers go into ContoursMemory before they are used, which makes them the defaults of
// the next run. A false return from a value prompt ends the command before anything is traced.
void MakeDGX() {
  ContoursMemory& memory = remembered<ContoursMemory>();
  const int before = memory.traceChoice;
  int choice = before;
  if (!M_GetInt(kTraceChoice, before, choice, 0)) return;
  memory.traceChoice = choice;
  const CString layer = M_GetLayerText(L"DX-DGX", 1);
  if (choice == 0) {
    double interval = memory.traceInterval;
    if (!M_GetReal(kContourInterval, memory.traceInterval, interval, 0)) return;
    memory.traceInterval = interval;
    TraceContours(layer, interval, 0, memory.traceLineType);
  } else if (choice == 1) {
    double elevation = memory.floodElevation;
    if (!M_GetReal(kFloodElevation, memory.floodElevation, elevation, 0)) return;
    memory.floodElevation = elevation;
    TraceContours(layer, elevation, 1, memory.traceLineType);
  } else if (choice == 2) {
    int lineType = memory.traceLineType;
    if (!M_GetInt(kTraceLineType, memory.traceLineType, lineType, 0)) return;
    memory.traceLineType = lineType;
    // Setting the line type draws nothing, so the earlier choice is put back: after a flood line
    // (1) and a change of line type, the next run offers 1 again, not 2.
    memory.traceChoice = before;
  }
}

void MtMesh() {
  const CString contours = M_GetLayerText(L"DX-DGX", 0);
  const CString meshes = M_GetLayerText(L"DX-3DM", 1);
  // Group code 8 limits the pick to the contour layer. Entity types are left open here.
  const ResbufChain filter(acutBuildList(8, contours.GetString(), 0));
  int m = 150, n = 30;
  // Runs until the selection fails or is empty; a count other than two, or a declined prompt,
  // leads back to the selection. m and n stand outside the loop so that accepted counts become the
  // defaults for the next mesh.
  for (;;) {
    AcDbObjectIdArray ids;
    if (selectIds(kSelectTwoContours, filter.get(), ids) != RTNORM || ids.isEmpty()) return;
    if (ids.length() != 2) continue;
    int along = m, across = n;
    if (!M_GetInt(kCellsAlong, m, along, 0)) continue;
    m = along;
    if (!M_GetInt(kCellsAcross, n, across, 0)) continue;
    n = across;
    MakeContourMesh(meshes, ids[0], ids[1], m, n);
  }
}

}  // namespace text
