/*
 * Reads the road widths off the centre lines once, so that later questions are answered by a keyed
 * look-up. M_GetRoadTable fills the table from two extended-data texts of a line, and a side line
 * finds its road through its own tag. The selection helpers turn selection sets into plain id
 * arrays for the callers.
 */
#include "object/road/junctions/road_table.h"

#include <cwchar>

#include "host/ed/ssget.h"
#include "object/road/junctions/case_blind_key.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

AcDbObjectIdArray idsOf(ads_name selection) {
  AcDbObjectIdArray ids;
  M_GetObjectIdsBySname(selection, ids);
  // The ids are copied out by now, and the host allows only a limited number of open selection
  // sets.
  acedSSFree(selection);
  return ids;
}

}  // namespace

void RoadTable::add(const CString& id, double width) {
  widths_[caseBlindKey(id)] = width;
  // Roads A1 and a1 count as 2 here but share one entry in the map.
  ++count_;
}

bool RoadTable::widthOf(const CString& id, double& width) const {
  const auto at = widths_.find(caseBlindKey(id));
  if (at == widths_.end()) return false;
  width = at->second;
  return true;
}

AcDbObjectIdArray layerLines(const CString& layer) {
  ads_name selection;
  if (!M_SelectAllByGroups(0, L"LWPOLYLINE", 8, layer, selection)) return {};
  return idsOf(selection);
}

AcDbObjectIdArray layerLinesNear(const CString& layer, const AcGePoint3d& point, double d) {
  ads_name selection;
  if (!M_SelectNearPoint(layer, L"LWPOLYLINE", point, d, selection)) return {};
  return idsOf(selection);
}

int M_GetRoadTable(RoadTable& table) {
  table = {};
  for (AcDbObjectId id : layerLines(roadLayers().centre)) {
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    CString code, width;
    if (!line || !M_GetXdata(line.get(), L"RD-HXK", width) ||
        !M_GetXdata(line.get(), L"RD-COD", code))
      continue;
    const double value = std::wcstod(width.GetString(), nullptr);
    // A text without a leading number reads as 0 and is skipped here too.
    if (value <= 0) continue;
    table.add(code, value);
  }
  return table.empty() ? 0 : 1;
}

int M_GetWidthBySideTag(const RoadTable& table, const CString& tag, double& width) {
  if (tag.GetLength() < 3) return 0;
  // Tag A12-1 looks up A12; the length test above leaves at least one character of id.
  return table.widthOf(tag.Left(tag.GetLength() - 2), width) ? 1 : 0;
}

CString sideTagOf(const AcDbEntity* line) {
  CString tag;
  if (!M_GetXdata(line, L"RD-ID1", tag)) tag.Empty();
  return tag;
}

double widthOfLine(const RoadTable& table, const AcDbEntity* line) {
  double width = 0;
  return M_GetWidthBySideTag(table, sideTagOf(line), width) ? width : 0;
}

}  // namespace object
