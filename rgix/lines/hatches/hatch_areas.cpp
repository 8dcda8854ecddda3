// Per-layer sums of hatch and parcel areas and their table.
#include "rgix/lines/hatches/hatch_areas.h"

#include <cmath>

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/ed/usrbrk.h"
#include "host/win/progress_meter.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/layers.h"

namespace rgix {
namespace {

// Divides square metres into hectares, so the areas passed in have to be in square metres: 10000
// gives 1.
constexpr double kSquareMetresPerHectare = 10000;
const wchar_t* const kSeparator = L"\n──────────";

// Tries the hatch cast before the parcel cast. An entity of neither class, or one whose area
// cannot be had, counts as 0.
double entityArea(const AcDbEntity* entity) {
  double area = 0;
  if (auto* hatch = AcDbHatch::cast(entity)) {
    if (hatch->getArea(area) != Acad::eOk) area = 0;
  } else if (auto* land = AcdbPxaLand::cast(entity)) {
    if (land->landArea(area) != Acad::eOk) area = 0;
  }
  return area;
}

// Hectares as printed, to four places.
double hectares(double squareMetres) {
  // Scaling by 1e4 around the rounding keeps four places: 12345.6 square metres are 1.23456 ha,
  // rounded to 1.2346.
  return std::round(squareMetres / kSquareMetresPerHectare * 1e4) / 1e4;
}

}  // namespace

double M_GetHatchAreaByName(const ads_name name) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return 0;
  Opened<AcDbHatch> hatch(id, AcDb::kForRead);
  double area = 0;
  if (!hatch || hatch->getArea(area) != Acad::eOk) return 0;
  return area;
}

std::vector<LayerArea> M_SumHatchAreasByLayer(const AcDbObjectIdArray& ids) {
  LayerAreaSums sums;
  ProgressMeter meter;
  meter.start(L"正在计算", 0, ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    // A break leaves the loop without an error, so the layers summed so far are still sorted and
    // returned.
    if (acedUsrBrk()) break;
    Opened<AcDbEntity> entity(ids[i], AcDb::kForRead);
    if (entity) sums.add(M_GetEntLayer(entity.get()), entityArea(entity.get()));
    meter.setPos(i + 1);
  }
  sums.sortByName();
  return sums.entries();
}

CString M_HatchAreaText(const std::vector<LayerArea>& areas) {
  CString text = L"\n图层名:  面积 (公顷)";
  text += kSeparator;
  double total = 0;
  for (const LayerArea& entry : areas) {
    CString line;
    line.Format(L"\n%s:  %.4f", entry.layer.GetString(), entry.area / kSquareMetresPerHectare);
    text += line;
    // Adds the unrounded hectares, so the total can differ from the sum of the printed lines: two
    // layers of 0.4 square metres each print 0.0000 but total 0.0001.
    total += entry.area / kSquareMetresPerHectare;
  }
  text += kSeparator;
  CString last;
  last.Format(L"\n%s:  %.4f", L"总计", total);
  return text + last;
}

void M_HatchAreaRows(const std::vector<LayerArea>& areas, CStringArray& columns,
                     std::vector<TableRow>& rows) {
  columns.RemoveAll();
  columns.Add(L"图层名");
  columns.Add(L"面积(公顷)");
  rows.clear();
  double total = 0;
  for (const LayerArea& entry : areas) {
    rows.push_back(
        {CellValue::ofText(entry.layer.GetString()), CellValue::ofNumber(hectares(entry.area))});
    // Summed in square metres and rounded once at the end, which keeps the total equal to the
    // printed one rather than to the rounded rows.
    total += entry.area;
  }
  rows.push_back({CellValue::ofText(L"总计"), CellValue::ofNumber(hectares(total))});
}

std::vector<CString> M_HatchAreaCodes(const std::vector<LayerArea>& areas) {
  std::vector<CString> codes;
  for (const LayerArea& entry : areas) {
    const CString key = M_GetOldLayerText(entry.layer);
    // "YD-R2" gives "R2"; a key without the prefix goes through whole. One code is added per
    // entry, so codes[i] belongs to areas[i].
    codes.push_back(key.Left(3).CompareNoCase(L"YD-") == 0 ? key.Mid(3) : key);
  }
  return codes;
}

}  // namespace rgix
