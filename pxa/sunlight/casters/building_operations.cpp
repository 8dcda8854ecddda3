/*
 * Writes building data into entities the user selects. Both operations take the same path: a
 * filtered selection yields ids, the values are settled once, and the loop then gives the same
 * values to the entities that open as the expected class. An empty selection or a refused input
 * returns before the first write.
 */
#include "pxa/sunlight/casters/building_operations.h"

#include <cmath>
#include <numbers>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

constexpr double kDefaultHeight = 24.0;

// The ids of the entities the planner selects with the prompt and filter; empty on a cancel.
AcDbObjectIdArray selected(const wchar_t* prompt, const resbuf* filter) {
  const wchar_t* prompts[2] = {prompt, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter, selection.name()) != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

}  // namespace

void SetBuildingHeights(CRizhao&) {
  const CString layer = M_GetLayerText(L"XG-BUD", 1);
  ResbufChain filter(
      acutBuildList(-4, L"<OR", RTDXF0, L"LWPOLYLINE", RTDXF0, L"CIRCLE", -4, L"OR>", 0));
  const AcDbObjectIdArray ids = selected(L"\n选择闭合多段线:", filter.get());
  if (ids.isEmpty()) return;
  double height = kDefaultHeight, base = 0;
  {
    Opened<AcDbPolyline> first(ids[0], AcDb::kForRead);
    if (first) {
      // The first entity only supplies the proposed values. A polyline of thickness 0 proposes 24
      // instead, and a circle in first place does not open as a polyline, so 24 and 0 stand.
      height = first->thickness() == 0 ? kDefaultHeight : first->thickness();
      base = first->elevation();
    }
  }
  if (!M_GetReal(L"输入建筑高度", height, height, 0) || height < 0) return;
  if (!M_GetReal(L"输入建筑底标高", base, base, 0) || base < 0) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbPolyline> polyline(id, AcDb::kForWrite);
    if (!polyline) continue;  // circles stay as they are
    polyline->setElevation(base);
    polyline->setThickness(height);
    polyline->setLayer(layer);
  }
}

void SetBuildingShadows(CRizhao& panel) {
  ResbufChain filter(acutBuildList(RTDXF0, L"PXA_BUILDING", 0));
  const AcDbObjectIdArray ids = selected(L"\n选择建筑实体(PXA_BUILDING):", filter.get());
  if (ids.isEmpty() || !panel.DateOk()) return;
  double altitude = 0, azimuth = 0;
  panel.SunAltAz(panel.m_date.wYear, panel.m_date.wMonth, panel.m_date.wDay, panel.m_startH,
                 panel.m_startM, panel.m_startS, altitude, azimuth);
  const double t = std::tan(altitude);
  // Shadow length per unit of height: 1 at an altitude of 45°, about 1.73 at 30°. On the horizon
  // no finite length exists and 0 is stored.
  const double factor = t == 0 ? 0.0 : 1.0 / t;
  // Degrees counterclockwise from the x axis, pointing away from the sun: due south gives 90
  // (north), 45° towards west gives 45 (north-east).
  const double angle = 90.0 - azimuth * 180.0 / std::numbers::pi;
  for (AcDbObjectId id : ids) {
    Opened<AcDbPxaBuild> building(id, AcDb::kForWrite);
    if (!building) continue;
    building->setShdwdist(factor);
    building->setShdwang(angle);
  }
}

}  // namespace pxa
