/*
 * Turns traced or linked paths into wide polylines whose width and linetype scale follow the
 * drawing scale. DrawPlanningLine and drawParcelLines each fix the layer and scale once, then
 * loop: read a path, hand it to MakeBoundaryPolyline, ask for the next. An empty path ends either
 * loop; a path that cannot be made ends the planning loop but not the parcel one. The planning
 * kinds share one remembered input mode.
 */
#include "object/tools/boundaries/boundary_lines.h"

#include <memory>

#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "object/tools/boundaries/boundaries_commands.h"
#include "object/tools/boundaries/boundary_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"

namespace object {

const BoundaryKind kParcelLine{L"HX-DKX", 1.2, false};
// The order is the kind number passed to DrawPlanningLine. The widths are still to be multiplied
// by the scale unit: at 1:1000 the first is 4.8 x 0.5 = 2.4.
const BoundaryKind kPlanningLines[4] = {{L"HX-GHX", 1.2 * 4, true},
                                        {L"HX-YDJ", 1.2 * 2, true},
                                        {L"HX-DWJ", 1.2 * 1.5, true},
                                        {L"HX-GLDY", 1.5 * 1.5, true}};

namespace {

constexpr double kSamePoint = 0.001;
constexpr Adesk::UInt16 kByLayer = 256;

// 1:1000 gives 0.5 and 1:500 gives 0.25; the real divisor keeps the fraction that integer division
// would lose.
double scaleUnit() {
  int scale = 1000;
  M_GetPageScale(scale);
  return scale / 2000.0;
}

}  // namespace

int MakeBoundaryPolyline(const CString& layer, double width, double linetypeScale,
                         AcGePoint2dArray points, AcGeDoubleArray bulges, bool closed) {
  if (points.length() <= 2 || bulges.length() != points.length()) return 0;
  // A traced path ends on its first point, which an open line must not repeat. The length was
  // checked before this, so 0,0 10,0 0,0 passes with three points and leaves a line of two.
  if (!closed && points.last().distanceTo(points.first()) < kSamePoint) {
    points.removeLast();
    bulges.removeLast();
  }
  auto polyline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i)
    polyline->addVertexAt(unsigned(i), points[i], bulges[i]);
  polyline->setElevation(0);
  polyline->setDatabaseDefaults();
  polyline->setConstantWidth(width);
  polyline->setLinetypeScale(linetypeScale);
  polyline->setColorIndex(kByLayer);
  // Runs the linetype pattern on through the vertices instead of starting it anew at each one.
  polyline->setPlinegen(true);
  polyline->setClosed(closed);
  polyline->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(polyline.get(), id)) return 0;
  polyline.release()->close();
  return 1;
}

void DrawPlanningLine(int kind) {
  if (kind < 0 || kind >= int(std::size(kPlanningLines))) return;
  const BoundaryKind& line = kPlanningLines[kind];
  const double unit = scaleUnit();
  BoundaryMemory& memory = boundaryMemory();
  int mode = 0;
  if (!M_GetInt(kPlanningLineInput, memory.mode, mode, 0)) return;
  memory.mode = mode;
  const CString layer = M_GetLayerText(line.key, 1);
  for (;;) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (mode == 0)
      M_GetPlineByLineOut(points, bulges);
    else if (mode == 1)
      M_GetLinkPlinePts(points, bulges);
    else
      return;
    if (points.isEmpty()) return;
    if (!MakeBoundaryPolyline(layer, line.width * unit, unit, points, bulges, true)) return;
    acutPrintf(L"\n已生成!");
  }
}

void drawParcelLines() {
  const double unit = scaleUnit();
  const CString layer = M_GetLayerText(kParcelLine.key, 1);
  int osmode = 0;
  // OSMODE is the user's own setting, so it is saved here and put back after the loop; the loop
  // must be left by break, since a return would skip that.
  M_GetSysVar(L"OSMODE", osmode);
  M_SetSysVar(L"OSMODE", 512);
  for (;;) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    M_GetPlineByLineOut(points, bulges);
    if (points.isEmpty()) break;
    // The result is not looked at: a path too short for a line adds nothing and the next one is
    // asked for.
    MakeBoundaryPolyline(layer, kParcelLine.width * unit, unit, points, bulges, false);
  }
  M_SetSysVar(L"OSMODE", osmode);
}

}  // namespace object
