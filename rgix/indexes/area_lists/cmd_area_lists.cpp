// LandArea, LandBudAreaOut and LandXZGrid: sums and lists of the chosen parcels.
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/indexes/area_lists/area_lists.h"
#include "rgix/indexes/area_lists/area_lists_commands.h"
#include "rgix/indexes/area_lists/area_lists_memory.h"
#include "rgix/indexes/reports/table_output.h"

namespace rgix {

void LandArea() {
  AcDbObjectIdArray lands;
  if (!M_SelectLandsOrAll(lands)) return;
  acutPrintf(L"%s", M_LandAreaText(M_SumLandAreas(lands)).GetString());
}

void LandBudAreaOut() {
  AcDbObjectIdArray lands;
  if (!M_SelectLandsOrAll(lands)) return;
  acutPrintf(L"%s", M_BuildingAreaText(M_SumBuildingAreas(lands)).GetString());
}

void LandXZGrid() {
  AcDbObjectIdArray lands;
  if (!M_SelectLandsOrAll(lands)) return;
  CStringArray heads, cells;
  M_CollectUnitTable(lands, heads, cells);
  const CString title = L"现状单位情况一览表";
  int& choice = areaListsMemory().unitListOutput;
  int answer = 0;
  if (!M_GetInt(kChooseUnitListOutput, choice, answer, 0)) return;
  choice = answer;
  if (answer != 0) {
    CString path;
    int kind = 0;
    if (M_GetTableOutFile(path, kind)) M_OutTableByTemplate(path, kind, title, heads, cells);
    return;
  }
  const ads_point origin = {0, 0, 0};
  ads_point at;
  if (!M_GetPt(kInsertionPoint, origin, at, 1)) return;
  M_DrawTableInDwg(M_GetLayerText(L"TX-GID", 1), AcGePoint3d(at[0], at[1], 0), title, heads, cells);
}

}  // namespace rgix
