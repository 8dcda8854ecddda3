// mtsld, lkpln, hgrass and resetlaycr: solid land-use hatches from picked curves, curves joined
// in order, grass hatches dragged into place and the standard layer colours.
#include <cmath>
#include <memory>

#include "host/db/hostappservices.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "object/tools/hatch_drawing/grass_hatch.h"
#include "object/tools/hatch_drawing/hatch_drawing_commands.h"
#include "object/tools/hatch_drawing/hatch_drawing_memory.h"
#include "object/tools/hatch_drawing/solid_hatches.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"

namespace object {
namespace {

constexpr const wchar_t* kGrassPattern = L"AR-SAND";
constexpr int kGreen = 3;

// Curves picked in order: a closed polyline hatched alone, several as one outline. False when
// nothing was picked.
bool SelectCurvesForHatch() {
  // False comes back only when the selection gives nothing. A single curve that was passed over
  // still returns true, so mtsld asks for the next one.
  ResbufChain filter(plandb::pathCurveFilter());
  const wchar_t* prompts[2] = {kSelectCurvesToHatch, L""};
  SelectionSetGuard picked;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), picked.name()) != RTNORM) return false;
  const AcDbObjectIdArray curves = pxaSelectionSetIds(picked.name());
  if (curves.length() > 1) {
    MakeHatchFromCurves(curves);
    return true;
  }
  CString layer;
  // The order matters: the land-use code is asked for only once the curve is known to be closed,
  // and a cancelled code makes no hatch.
  if (curves.length() == 1 && isClosedOutline(curves[0]) && PromptLandUseCode(layer))
    makeSolidHatch(layer, curves[0]);
  return true;
}

// The grass diameter asked for, S changing the pattern scale first; false to end.
bool askGrassDiameter(HatchDrawingMemory& memory) {
  for (;;) {
    CString prompt;
    prompt.Format(L"%ls<%.2f>:", kGrassDiameter, memory.grassDiameter);
    // acedInitGet holds for the next input call only, so it is repeated on each pass, also after
    // the scale was changed.
    acedInitGet(0, L"S s");
    double diameter = 0;
    const int rc = acedGetDist(nullptr, prompt.GetString(), &diameter);
    if (rc == RTKWORD) {
      double scale = 0;
      if (!M_GetDist(kGrassPatternScale, memory.grassScale, scale, 0)) return false;
      // Stored at once, so the new scale stays even if the diameter is then cancelled.
      memory.grassScale = scale;
      continue;
    }
    if (rc == RTNONE) return true;
    if (rc != RTNORM) return false;
    // Enter, handled above, and 0 both keep the remembered diameter; a negative one counts by its
    // size, -5 as 5.
    if (diameter != 0) memory.grassDiameter = std::fabs(diameter);
    return true;
  }
}

// Drags the hatch from the origin: true when placed (else it is erased).
bool dragFromOrigin(AcDbObjectId id) {
  ads_name name, set;
  // If no set could be made there is none to free, so this return skips acedSSFree.
  if (acdbGetAdsName(name, id) != Acad::eOk || acedSSAdd(name, nullptr, set) != RTNORM)
    return false;
  const ads_point origin = {0, 0, 0};
  ads_point to;
  const int rc = M_Drag(origin, set, to, 1);
  acedSSFree(set);
  return rc == RTNORM;
}

}  // namespace

void mtsld() {
  // The work is done in the condition; the loop ends when nothing is picked.
  while (SelectCurvesForHatch()) {
  }
}

void lkpln() {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  M_GetLinkPlinePts(points, bulges);
  // A polyline needs two points, and addVertexAt below reads a bulge for each point by the same
  // index.
  if (points.length() < 2 || bulges.length() != points.length()) return;
  auto polyline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i)
    polyline->addVertexAt(unsigned(i), points[i], bulges[i]);
  polyline->setElevation(0);
  // Has to come before the colour: the database defaults set the colour too and would replace the
  // green.
  polyline->setDatabaseDefaults();
  polyline->setConstantWidth(0);
  polyline->setColorIndex(kGreen);
  polyline->setClosed(false);
  AcDbObjectId id;
  // Once appended, the polyline belongs to the drawing and is closed, not deleted. If appending
  // fails, the unique_ptr deletes it.
  if (M_Append(polyline.get(), id)) polyline.release()->close();
}

void hgrass() {
  HatchDrawingMemory& memory = hatchDrawingMemory();
  const CString layer = M_GetLayerText(L"GN-GRS", 1);
  // Zero means no diameter is remembered yet; the text height then serves as the first default,
  // with 3.5 standing if none is given.
  if (memory.grassDiameter == 0) {
    double height = 3.5;
    M_GetTextHgt(height);
    memory.grassDiameter = height;
  }
  if (memory.grassScale == 0) memory.grassScale = 1;
  if (!askGrassDiameter(memory)) return;
  int blips = 0;
  // The variable is saved and switched off only after the last early return, so that the way out
  // below restores it.
  M_GetSysVar(L"BLIPMODE", blips);
  M_SetSysVar(L"BLIPMODE", 0);
  for (;;) {
    AcDbObjectId hatch;
    // Each hatch is made anew at the origin and dragged from there; the first one not placed ends
    // the loop.
    if (!MakeGrassHatch(layer, memory.grassDiameter, kGrassPattern, memory.grassScale, hatch) ||
        !dragFromOrigin(hatch))
      break;
  }
  M_SetSysVar(L"BLIPMODE", blips);
}

// Gives layers their standard colour again; linetype and other properties stay as they are.
void resetlaycr() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return;
  for (AcDbObjectId id : table->recordIds()) {
    // Opened for writing one at a time and closed at the end of each pass; a layer that cannot be
    // opened is passed over.
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (!layer) continue;
    CString key, linetype;
    unsigned long colour = 0;
    // A layer whose name has no entry in the standard keeps its colour.
    if (!M_GetOldLayTxtClrTyp(M_GetTableName(layer.get()), key, linetype, colour)) continue;
    AcCmColor standard;
    standard.setColorIndex(std::int16_t(colour));
    layer->setColor(standard);
  }
}

}  // namespace object
