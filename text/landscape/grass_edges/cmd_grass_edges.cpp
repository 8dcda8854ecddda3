// DrawGrass and FlwBord: grass edges and flower beds on boundaries picked inside, chosen as
// curves or drawn, the chosen way repeated until a step gives nothing.
#include <functional>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "text/common/entity_picks.h"
#include "text/landscape/grass_edges/flower_bed.h"
#include "text/landscape/grass_edges/grass_edge.h"
#include "text/landscape/grass_edges/grass_edges_commands.h"
#include "text/landscape/grass_edges/grass_edges_memory.h"

namespace text {
namespace {

// A tooth length of 0 becomes the drawing's text height, and stays so.
void startTooth(double& tooth) {
  if (tooth == 0) M_GetTextHgt(tooth);
}

// What one pass of a mode does with an outline or a picked curve: true when it drew.
struct BoundaryWork {
  std::function<int(const AcGePoint2dArray&, const AcGeDoubleArray&)> onOutline;
  const wchar_t* pickPrompt;
  std::function<int(AcDbCurve*)> onCurve;
  std::function<bool()> setValues;  // mode 3: false when an answer failed
};

bool pickedCurve(const BoundaryWork& work) {
  AcDbObjectId id;
  if (pickEntity(work.pickPrompt, id) != RTNORM) return false;
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  return curve && work.onCurve(curve.get());
}

bool outline(const BoundaryWork& work, int (*source)(AcGePoint2dArray&, AcGeDoubleArray&)) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  return source(points, bulges) && work.onOutline(points, bulges);
}

// Asks the mode, then runs it again and again until a step fails.
void runModes(int& mode, const wchar_t* modePrompt, const BoundaryWork& work) {
  if (!M_GetInt(modePrompt, mode, mode, 0)) return;
  for (;;) {
    switch (mode) {
      case 0:
        if (!outline(work, &M_GetPlineByPt)) return;
        break;
      case 1:
        if (!pickedCurve(work)) return;
        break;
      case 2:
        if (!outline(work, &M_GetPlineByLineOut)) return;
        break;
      case 3:
        if (!work.setValues()) return;
        mode = 2;
        if (!M_GetInt(kDrawingModes, mode, mode, 0)) return;
        break;
      default: return;
    }
  }
}

}  // namespace

void DrawGrass() {
  GrassEdgesMemory& memory = grassEdgesMemory();
  const CString layer = M_GetLayerText(L"GN-FEC", 1);
  startTooth(memory.grassTooth);
  const BoundaryWork work{
      [&](const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
        return DrawGrassEdgeOnOutline(layer, points, bulges, memory.grassTooth);
      },
      kSelectEntities,
      [&](AcDbCurve* curve) { return DrawGrassEdge(layer, curve, memory.grassTooth, false); },
      [&] { return M_GetDist(kToothLength, memory.grassTooth, memory.grassTooth, 0) != 0; }};
  runModes(memory.grassMode, kGrassModes, work);
}

void FlwBord() {
  GrassEdgesMemory& memory = grassEdgesMemory();
  const CString layer = M_GetLayerText(L"GN-FEC", 1);
  startTooth(memory.bedTooth);
  const BoundaryWork work{
      [&](const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
        return DrawFlowerBedOnOutline(layer, points, bulges, memory.bedTooth,
                                      memory.bedDoubleLine);
      },
      kPickClosedCurve,
      [&](AcDbCurve* curve) {
        return DrawFlowerBed(layer, curve, memory.bedTooth, memory.bedDoubleLine);
      },
      [&] {
        return M_GetDist(kToothLength, memory.bedTooth, memory.bedTooth, 0) &&
               M_GetDist(kBedDoubleLine, memory.bedDoubleLine, memory.bedDoubleLine, 0);
      }};
  runModes(memory.bedMode, kBedModes, work);
}

}  // namespace text
