// The commands that select buildings and open a dialog, and tjarea, which finds the buildings
// inside a red line for the indicator table.
#include "building/common/building_selection.h"
#include "building/data/dialogs/set_bud_parm.h"
#include "building/editing/editing_commands.h"
#include "building/lists/dialogs/list_all_bud_dlg.h"
#include "building/lists/dialogs/list_flor_dlg.h"
#include "building/statistics/dialogs/tj_area.h"
#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/xdata.h"

namespace building {

void ChgFlrhgts() {
  AcDbObjectId id;
  if (!SelectOneBuilding(id)) return;
  CListFlorDlg floors;
  floors.m_building = id;
  floors.DoModal();
}

void BudList() {
  AcDbObjectIdArray ids;
  if (!SelectBuildings(ids)) return;
  CListAllBudDlg list;
  list.m_buildings = ids;
  list.DoModal();
}

void SetBudParm() {
  CSetBudParm defaults;
  defaults.DoModal();
}

void tjarea() {
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  ResbufChain outline;
  AcDbExtents extents;
  double area = 0;
  {
    SelectionSetGuard selection;
    const wchar_t* prompts[2] = {kSelectRedLine, L""};
    if (acedSSGet(L":$:S", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
    const AcDbObjectIdArray ids = pxaSelectionSetIds(selection.name());
    if (ids.length() != 1) return;
    Opened<AcDbPolyline> redLine(ids[0], AcDb::kForRead);
    if (!redLine) return;
    redLine->getGeomExtents(extents);
    redLine->getArea(area);
    outline.reset(M_GetResBuf(redLine.get()));
  }
  if (!outline) return;
  // Every building inside the red line must be on the screen for the window selection.
  M_ZoomWindow(extents.minPoint(), extents.maxPoint());
  AcDbObjectIdArray buildings;
  SelectBuildingsInPolygon(outline.get(), buildings);
  outline.reset();
  OpenTjArea(buildings, area, 0, 0);
}

}  // namespace building
