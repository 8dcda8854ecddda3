// MkBudShdw: a solid shadow hatch for each building footprint from a sun angle and a height.
#include <vector>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/ge/pi.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/site/site_commands.h"
#include "object/tools/site/site_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/shadows.h"

namespace object {
namespace {

constexpr double kSunAltitude = kPi / 4;  // the shadow as long as the building is high

// The shadow regions of the footprints: as many as were made before the cancel key.
std::vector<AcDbObjectId> shadowRegions(const AcDbObjectIdArray& footprints, double degrees,
                                        double height, const CString& layer) {
  std::vector<AcDbObjectId> regions;
  AcCmColor byLayer;
  byLayer.setColorIndex(256);
  acedSetStatusBarProgressMeter(L"正在处理", 0, footprints.length());
  for (int i = 0; i < footprints.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    if (acedUsrBrk()) break;
    Opened<AcDbPolyline> footprint(footprints[i], AcDb::kForRead);
    AcDbObjectId region;
    if (footprint && M_MakeShadow(layer, L"", byLayer, footprint.get(), kSunAltitude,
                                  kPi / 2 - degrees * kPi / 180, height, 0, 0, 1, region))
      regions.push_back(region);
  }
  acedRestoreStatusBar();
  return regions;
}

// Each region hatched solid on the current layer, then erased.
void hatchAndErase(const std::vector<AcDbObjectId>& regions, const CString& layer) {
  plandb::SavedModes modes;
  CString current;
  M_GetSysVar(L"CLAYER", current);
  M_SetSysVar(L"CLAYER", layer);
  for (AcDbObjectId id : regions) {
    ads_name region;
    if (acdbGetAdsName(region, id) != Acad::eOk) continue;
    acedCommand(RTSTR, L"_.hatch", RTSTR, L"solid", RTENAME, region, RTSTR, L"", RTNONE);
    M_DelEnt(id, L"AcDbRegion");
  }
  M_SetSysVar(L"CLAYER", current);
}

}  // namespace

void MkBudShdw() {
  ResbufChain filter(roadFilter({{0, L"LWPOLYLINE"}}));
  const wchar_t* prompts[2] = {kSelectFootprints, L""};
  SelectionSetGuard footprints;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), footprints.name()) != RTNORM) return;
  SiteMemory& m = siteMemory();
  if (!M_GetReal(kSunAngle, m.sunAngle, m.sunAngle, 0) ||
      !M_GetDist(kBuildingHeight, m.buildingHeight, m.buildingHeight, 0))
    return;
  const CString layer = M_GetLayerText(L"XG-SHD", 1);
  hatchAndErase(shadowRegions(pxaSelectionSetIds(footprints.name()), m.sunAngle,
                              m.buildingHeight, layer),
                layer);
}

}  // namespace object
