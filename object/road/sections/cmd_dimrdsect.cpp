// dimrdsect: section symbols on every road or on picked roads, or their text height changed;
// sectline: break-line symbols between picked points.
#include <memory>

#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/sections/section_symbols.h"
#include "object/road/sections/sections_commands.h"
#include "object/road/sections/sections_memory.h"
#include "object/road/widths/road_runs.h"
#include "object/road/widths/width_dims.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

// The values are the numbers the user enters at the prompt, so they must stay in step with its
// text.
enum SectionChoice { kResize = 0, kAutomatic = 1, kByHand = 2 };

void resizeSymbols(const CString& layer) {
  // The height 3.5 stands unless M_GetTextHgt replaces it; the result is then the default offered
  // at the prompt.
  double h = 3.5;
  M_GetTextHgt(h);
  double x = h;
  if (M_GetDist(kFontHeight, h, x, 0)) M_ResizeSectionSymbols(layer, x);
}

// The break line from a to b: straight with a zigzag in its middle, 1.5h past either end.
AcDbPolyline* breakLine(const AcGePoint3d& a, const AcGePoint3d& b, double h) {
  // t is the unit direction and p the same turned a quarter left. Equal points would have no
  // direction, so the caller must rule them out.
  const AcGeVector3d t = (b - a).normal(), p(-t.y, t.x, 0);
  const AcGePoint3d m = a + (b - a) / 2;
  // From (0, 0) to (10, 0) with h 2 the vertices are (-3, 0), (3.5, 0), (5, 2.4), (5, -2.4), (6.5,
  // 0) and (13, 0).
  const AcGePoint3d points[] = {a - 1.5 * h * t, m - 0.75 * h * t, m + 1.2 * h * p,
                                m - 1.2 * h * p, m + 0.75 * h * t, b + 1.5 * h * t};
  auto* line = new AcDbPolyline();
  for (const AcGePoint3d& q : points) line->addVertexAt(line->numVerts(), q.convert2d());
  return line;
}

}  // namespace

// Asks for the choice, offering the last one as default, and returns before touching any layer
// when the prompt gives none.
void dimrdsect() {
  SectionsMemory& memory = sectionsMemory();
  if (!M_GetInt(kSectionSymbolChoice, memory.choice, memory.choice, 0)) return;
  M_InitRoadLayers();
  const CString layer = M_GetLayerText(L"TX-DMF", 1);
  switch (memory.choice) {
    case kResize: resizeSymbols(layer); break;
    case kAutomatic: M_AutoSectionSymbols(layer); break;
    case kByHand: dimPickedRoads(layer, 0, kSymbolByHand); break;
    default: break;
  }
}

void sectline() {
  M_InitRoadLayers();
  const CString layer = M_GetLayerText(L"XG-SEC", 1);
  double h = 3.5;
  M_GetTextHgt(h);
  plandb::SavedModes modes;
  M_SetOsMode(1);
  for (;;) {
    ads_point a, b;
    // Any answer but a point, at this prompt or the next, ends the command; lines drawn so far
    // stay.
    if (acedGetPoint(nullptr, kBreakLineFirst, a) != RTNORM) return;
    if (acedGetPoint(a, kBreakLineSecond, b) != RTNORM) return;
    const AcGePoint3d from(a[0], a[1], 0), to(b[0], b[1], 0);
    // Heights are already dropped, so two points one above the other count as equal and are asked
    // for again.
    if (from.isEqualTo(to)) continue;
    std::unique_ptr<AcDbPolyline> line(breakLine(from, to, h));
    line->setDatabaseDefaults();
    line->setElevation(0);
    line->setConstantWidth(0);
    line->setLayer(layer.GetString());
    AcDbObjectId id;
    // Once appended, the line belongs to the drawing and must be closed, not deleted, hence the
    // release. If appending fails, the unique_ptr deletes it.
    if (M_Append(line.get(), id)) line.release()->close();
  }
}

}  // namespace object
