/*
 * Keeps the shared names of the four road layers valid and gives the road commands their
 * selection, conversion and side-line helpers. M_InitRoadLayers has to run before offsetSideLines,
 * which reads its layers from the shared memory and not from its arguments. Both selection
 * functions build their filter through roadFilter and pass a set to the caller only when they
 * return 1.
 */
#include "object/road/road_layers/road_layers.h"

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "object/road/road_data/road_keys.h"
#include "object/tools/shared_helpers/side_offsets.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

constexpr int kLayerGroup = 8;

}  // namespace

resbuf* roadFilter(std::initializer_list<FilterGroup> groups) {
  AcGeIntArray codes;
  CStringArray texts;
  for (const FilterGroup& g : groups) {
    codes.append(g.code);
    // Layer names may contain characters that a filter reads as wildcards: unescaped, DL#1 would
    // also match DL51. Other groups, such as the entity type, pass through unchanged.
    texts.Add(g.code == kLayerGroup ? CString(pxaEscapeWildcards(g.text.GetString()).c_str())
                                    : g.text);
  }
  return M_BuildList(codes, texts);
}

void M_InitRoadLayers() {
  RoadLayersMemory& layers = roadLayers();
  M_CheckRoadLayer(L"DL-ZX", layers.centre);
  M_CheckRoadLayer(L"DL-BX", layers.edge);
  M_CheckRoadLayer(L"DL-HX", layers.red);
  M_CheckRoadLayer(L"DL-LX", layers.green);
}

int M_CheckRoadLayer(const CString& key, CString& name) {
  // A name that is already set may have been resolved in another drawing, so it is kept only after
  // the lookup below finds it in the working one.
  if (name.IsEmpty()) {
    name = M_GetLayerText(key, 1);
    return 1;
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  AcDbLayerTable* table = nullptr;
  if (db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return 0;
  // The temporary closes the table at the end of this statement, before M_GetLayerText may need to
  // add a layer to it.
  const bool present = Opened<AcDbLayerTable>(table)->has(name);
  if (present) return 0;
  name = M_GetLayerText(key, 1);
  return 1;
}

int M_SelectAllByGroups(int group1, const CString& value1, int group2, const CString& value2,
                        ads_name selection) {
  ResbufChain filter(
      roadFilter({{-4, L"<AND"}, {group1, value1}, {group2, value2}, {-4, L"AND>"}}));
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection) != RTNORM) return 0;
  Adesk::Int32 count = 0;
  if (acedSSLength(selection, &count) == RTNORM && count > 0) return 1;
  // An empty set is freed here, so a caller that gets 0 has nothing to release.
  acedSSFree(selection);
  return 0;
}

int M_SelectNearPoint(const CString& layer, const CString& type, const AcGePoint3d& point, double d,
                      ads_name selection) {
  ResbufChain filter(roadFilter({{-4, L"<AND"}, {0, type}, {8, layer}, {-4, L"AND>"}}));
  // The corners run round the square in order: for point (4, 3) and d 0.5 they go from (3.5, 3.5)
  // clockwise to (3.5, 2.5).
  const ads_point corners[4] = {{point.x - d, point.y + d, 0},
                                {point.x + d, point.y + d, 0},
                                {point.x + d, point.y - d, 0},
                                {point.x - d, point.y - d, 0}};
  ResbufChain polygon(acutBuildList(RTPOINT, corners[0], RTPOINT, corners[1], RTPOINT, corners[2],
                                    RTPOINT, corners[3], 0));
  if (acedSSGet(L"CP", polygon.get(), nullptr, filter.get(), selection) != RTNORM) return 0;
  Adesk::Int32 count = 0;
  if (acedSSLength(selection, &count) == RTNORM && count > 0) return 1;
  acedSSFree(selection);
  return 0;
}

bool centrePolyline(AcDbObjectId curve, ads_name polyline) {
  ads_name source;
  // The conversion is skipped when the curve has no ads name, so the polyline name may be read
  // only after true.
  return acdbGetAdsName(source, curve) == Acad::eOk && M_CvtCurvToPln(source, 0, polyline);
}

void offsetSideLines(const ads_name centreLine, const CString& roadId, const SideDistances& d) {
  const RoadLayersMemory& layers = roadLayers();
  M_OffsetBothSides(centreLine, d.edgeRight, d.edgeLeft, layers.edge, kSideKey, roadId,
                    kLayerAndTag);
  M_OffsetBothSides(centreLine, d.redRight, d.redLeft, layers.red, kSideKey, roadId, kLayerAndTag);
}

int M_GetClosestPoint(const AcDbCurve* curve, const AcGePoint3d& point, AcGePoint3d& closest) {
  if (!curve) return 0;
  return curve->getClosestPointTo(point, closest, false) == Acad::eOk ? 1 : 0;
}

}  // namespace object
