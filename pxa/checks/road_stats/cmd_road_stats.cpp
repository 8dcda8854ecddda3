// RoadMiDu: road length and density by class over a land area; HtchRdSing: each road drawn as a
// band as wide as its red line, coloured by its class.
#include <cwchar>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/road_stats/road_stats.h"
#include "pxa/checks/road_stats/road_stats_commands.h"
#include "pxa/checks/road_stats/road_stats_memory.h"

namespace pxa {
namespace {

// Light polylines of the layer picked with the prompt; any other answer than a cancel takes
// every one of them in the drawing (when all is true). RTCAN on a cancel.
int selectLines(const CString& layer, const wchar_t* prompt, bool all, AcDbObjectIdArray& ids) {
  ResbufChain filter(acutBuildList(8, layer.GetString(), RTDXF0, L"LWPOLYLINE", 0));
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {prompt, L""};
  const int picked = acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name());
  if (picked == RTCAN) return RTCAN;
  if (picked != RTNORM &&
      (!all || acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM))
    return RTERROR;
  M_GetObjectIdsBySname(selection.name(), ids);
  return RTNORM;
}

// The area of a picked light polyline, or the area typed after Enter.
int GetLandArea(double& area) {
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {kPickLandOutline, L""};
  const int picked = acedSSGet(L":S:$", prompts, nullptr, filter.get(), selection.name());
  if (picked == RTCAN) return 0;
  if (picked == RTNORM) {
    AcDbObjectIdArray ids;
    M_GetObjectIdsBySname(selection.name(), ids);
    Opened<AcDbPolyline> outline(ids.isEmpty() ? AcDbObjectId::kNull : ids[0], AcDb::kForRead);
    return outline && outline->getArea(area) == Acad::eOk ? 1 : 0;
  }
  return acedGetReal(kLandArea, &area) == RTNORM ? 1 : 0;
}

// A copy of the line on the band layer, as wide as the red line, in the colour of its class.
void AddRoadBand(const CString& layer, const AcDbPolyline* line, double width, int colour) {
  std::unique_ptr<AcRxObject> copy(line->clone());
  auto* band = AcDbPolyline::cast(copy.get());
  if (!band) return;
  band->setLayer(layer, true);
  band->setConstantWidth(width);
  band->setColorIndex(static_cast<Adesk::UInt16>(colour), true);
  AcDbObjectId id;
  if (!M_Append(band, id)) return;
  copy.release();
  band->close();
}

}  // namespace

void RoadMiDu() {
  AcDbObjectIdArray lines;
  if (selectLines(M_GetLayerText(L"DL-FZX", 0), kPickInformationLines, false, lines) != RTNORM ||
      lines.isEmpty())
    return;
  double area = 0;
  if (!GetLandArea(area)) return;
  pxaPrintText(ReportRoadDensity(roadLengthsByClass(lines), area).GetString());
}

void HtchRdSing() {
  const CString bandLayer = M_GetLayerText(L"DL-DJX", 1);
  int& mode = roadStatsMemory().bandMode;
  if (!M_GetInt(kBandLineKind, mode, mode, 0)) return;
  const bool information = mode == 0;
  AcDbObjectIdArray lines;
  if (selectLines(M_GetLayerText(information ? L"DL-FZX" : L"DL-ZX", 0),
                  information ? kPickAllInformationLines : kPickAllCentreLines, true,
                  lines) != RTNORM)
    return;
  for (AcDbObjectId id : lines) {
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    CString width, roadClass;
    if (!line || !M_GetXdata(line.get(), L"RD-HXK", width)) continue;
    const bool hasClass = M_GetXdata(line.get(), L"RD-TYP", roadClass) != 0;
    const double w = std::wcstod(width.GetString(), nullptr);
    AddRoadBand(bandLayer, line.get(), w, bandColour(hasClass ? &roadClass : nullptr, w));
  }
}

}  // namespace pxa
