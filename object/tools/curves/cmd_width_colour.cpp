// chgwid and chgclr: curves given a constant width, entities a colour.
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/ssget.h"
#include "host/win/color_chooser.h"
#include "object/tools/curves/curves_commands.h"
#include "object/tools/curves/curves_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"

namespace object {
namespace {

// Asks for entities with the prompt and the filter (none when null): false when none came.
bool selectWith(const wchar_t* prompt, resbuf* filter, SelectionSetGuard& set) {
  ResbufChain owned(filter);
  const wchar_t* prompts[2] = {prompt, L""};
  return acedSSGet(L":$", prompts, nullptr, owned.get(), set.name()) == RTNORM;
}

// An entity that follows its layer or block takes its layer's colour as its own.
void takeLayerColour(AcDbEntity* entity) {
  const Adesk::UInt16 index = entity->colorIndex();
  if (index != 0 && index != 256) return;
  Opened<AcDbLayerTableRecord> layer(entity->layerId(), AcDb::kForRead);
  if (layer) entity->setColor(layer->color());
}

}  // namespace

void chgwid() {
  double width = 0;
  if (!M_GetDist(kConstantWidth, curvesMemory().width, width, 2)) return;
  curvesMemory().width = width;
  SelectionSetGuard set;
  if (!selectWith(kSelectCurvesToWiden,
                  acutBuildList(-4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0, L"circle",
                                RTDXF0, L"POLYLINE", RTDXF0, L"SPLINE", RTDXF0, L"ELLIPSE", RTDXF0,
                                L"LWPOLYLINE", -4, L"OR>", 0),
                  set))
    return;
  for (AcDbObjectId id : pxaSelectionSetIds(set.name())) {
    ads_name curve, polyline;
    if (acdbGetAdsName(curve, id) == Acad::eOk) M_CvtCurvToPln(curve, width, polyline);
  }
}

void chgclr() {
  int option = 0;
  if (!M_GetInt(kColourChoice, 0, option, 0)) return;
  AcCmColor chosen;
  chosen.setColorIndex(256);
  if (option == 0 && !acedSetColorDialogTrueColor(chosen, false, chosen)) return;
  SelectionSetGuard set;
  if (!selectWith(kSelectToRecolour, nullptr, set)) return;
  if (option != 0 && option != 1) return;
  for (AcDbObjectId id : pxaSelectionSetIds(set.name())) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity) continue;
    if (option == 0)
      entity->setColor(chosen, true);
    else
      takeLayerColour(entity.get());
  }
}

}  // namespace object
