// Index-block areas, area labels and per-layer area totals.
#include "rgix/lines/area_tools/area_statistics.h"

#include <cwchar>

#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "host/db/text.h"
#include "host/ed/usrbrk.h"
#include "host/ge/pi.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "host/win/progress_meter.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/index_attributes.h"
#include "rgix/indexes/index_editor/index_block_kinds.h"
#include "rgix/lines/area_tools/area_pickers.h"
#include "rgix/lines/area_tools/layer_areas.h"

namespace rgix {
namespace {

constexpr double kPeoplePerHousehold = 3.5;
const wchar_t* const kSeparator = L"\n──────────";

// Text that starts with no number gives 0, so an empty entry counts as zero in the index
// calculation.
double number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }
// Stops at the first character that is not a digit: "12.7" gives 12.
int integer(const CString& text) {
  return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

CString formatted(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

// The label point is the first vertex of the hatch's boundary, not a centre. Both outputs are
// written only once the area and the points are there.
int hatchAreaAndPoint(const AcDbHatch* hatch, AcGePoint3d* point, double* area) {
  double value = 0;
  if (hatch->getArea(value) != Acad::eOk) return 0;
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  AcArray<int> faces;
  M_GetHatchPline(hatch, points, bulges, faces);
  if (points.isEmpty()) return 0;
  *area = value;
  *point = AcGePoint3d(points[0].x, points[0].y, 0);
  return 1;
}

void printTotals(const LayerAreaSums& sums) {
  acutPrintf(L"\n图层名:       面积");
  acutPrintf(kSeparator);
  for (const LayerArea& entry : sums.entries()) acutPrintf(L"\n%s:  %.2f", entry.layer, entry.area);
  acutPrintf(kSeparator);
  acutPrintf(L"\n%s:  %.2f", L"总计", sums.total());
}

// Areas go in as numbers rather than texts, so the workbook can calculate with them. The total is
// the last row.
bool writeTotals(const CString& path, const LayerAreaSums& sums, CString& why) {
  CStringArray columns;
  columns.Add(L"图层名");
  columns.Add(L"面积");
  std::vector<TableRow> rows;
  for (const LayerArea& entry : sums.entries())
    rows.push_back({CellValue::ofText(entry.layer.GetString()), CellValue::ofNumber(entry.area)});
  rows.push_back({CellValue::ofText(L"总计"), CellValue::ofNumber(sums.total())});
  return M_WriteToExcel(path, L"Sheet1", columns, rows, &why) != 0;
}

}  // namespace

// `values` must reach at least to entry 26, the highest one read. With the green flag set, `value`
// is the green area and `road` is ignored; otherwise `value` is the total and the green area stays
// as stored.
void M_RecomputeIndexValues(CStringArray& values, int value, int road, int green) {
  const double ratio = number(values[kRatioEntry]);
  const double carRate = number(values[kCarRateEntry]);
  const double bicycleRate = number(values[kBicycleRateEntry]);
  const double perHousehold = number(values[kHouseholdRateEntry]);
  int total = integer(values[kTotalEntry]);
  int roadArea = integer(values[kRoadEntry]);
  int greenArea = integer(values[kGreenEntry]);
  if (green) {
    greenArea = value;
  } else {
    total = value;
    roadArea = road;
  }
  // With total 10000, road 1000 and green 2000, land is 7000. Ratio 2 gives floor 14000, car rate
  // 0.5 gives 14000 × 0.01 × 0.5 = 70 cars, and 100 per household gives 140 households and 490
  // people.
  const int land = total - roadArea - greenArea;
  // Each step drops its fraction, and the next one goes on from the whole number; changing the
  // order or the rounding changes the results.
  const int floor = static_cast<int>(land * ratio);
  const int cars = static_cast<int>(floor * 0.01 * carRate);
  const int bicycles = static_cast<int>(floor * 0.01 * bicycleRate);
  // An empty or zero rate gives 0 households; dividing by it would give a value that cannot be
  // converted to int.
  const int households = perHousehold == 0 ? 0 : static_cast<int>(floor / perHousehold);
  const int people = static_cast<int>(households * kPeoplePerHousehold);
  const std::pair<int, int> written[] = {{kFloorEntry, floor},    {kHouseholdsEntry, households},
                                         {kPeopleEntry, people},  {kBicycleEntry, bicycles},
                                         {kCarEntry, cars},       {kTotalEntry, total},
                                         {kLandEntry, land},      {kRoadEntry, roadArea},
                                         {kGreenEntry, greenArea}};
  for (auto [entry, amount] : written) values[entry] = formatted(amount);
}

void M_SetRgixBlockAreas(const ads_name block, int value, int road, int green) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, block) != Acad::eOk) return;
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  // The class name is compared exactly, so types derived from a block reference are left out too.
  // The cast below relies on this test.
  if (!entity || M_GetEntLayer(entity.get()) != M_GetLayerText(L"KZ-KZB", 0) ||
      CString(entity->isA()->name()).CompareNoCase(L"AcDbBlockReference") != 0)
    return;
  const auto& reference = *static_cast<AcDbBlockReference*>(entity.get());
  CStringArray tags;
  M_GetLandAttTags(tags);
  IndexAttributes attributes(tags);
  std::vector<CString> read;
  // When the attributes cannot be read, nothing is written and the block stays as it was.
  if (!attributes.read(reference, read)) return;
  CStringArray values;
  for (const CString& text : read) values.Add(text);
  M_RecomputeIndexValues(values, value, road, green);
  attributes.write(reference, std::vector<CString>(values.begin(), values.end()));
}

// The middle of the bounding box, not of the area: samples from (0, 0) to (10, 4) give (5, 2). For
// a bent outline the point can lie outside it.
int M_GetCurveBoxCentre(const AcDbCurve* curve, AcGePoint3d* point) {
  AcGePoint3dArray samples;
  AcGeDoubleArray bulges;
  if (!M_GetCurve3dPts(curve, samples, bulges)) return 0;
  double minX = samples[0].x, maxX = minX, minY = samples[0].y, maxY = minY;
  for (const AcGePoint3d& p : samples) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  *point = AcGePoint3d((minX + maxX) / 2, (minY + maxY) / 2, 0);
  return 1;
}

// Callers must go by the result and not by `*area`, which may already be set when finding the
// point fails. Types not tested here give 0.
int M_GetAreaAndLabelPoint(const AcDbEntity* entity, AcGePoint3d* point, double* area) {
  if (auto* pline = AcDbPolyline::cast(entity))
    return pline->getArea(*area) == Acad::eOk && M_GetCurveBoxCentre(pline, point);
  if (auto* circle = AcDbCircle::cast(entity)) {
    *area = circle->radius() * circle->radius() * kPi;
    return M_GetCurveBoxCentre(circle, point);
  }
  if (auto* poly3d = AcDb3dPolyline::cast(entity)) {
    *area = M_Get3dPlineArea(poly3d);
    return M_GetCurveBoxCentre(poly3d, point);
  }
  if (auto* land = AcdbPxaLand::cast(entity)) {
    land->landArea(*area);
    land->rgixpt(*point);
    return 1;
  }
  if (auto* hatch = AcDbHatch::cast(entity)) return hatchAreaAndPoint(hatch, point, area);
  return 0;
}

void M_LabelAreas(const AcDbObjectIdArray& ids) {
  const CString layer = M_GetLayerText(L"TX-SHO", 1);
  double height = 0;
  // Without a text height nothing is labelled.
  if (!M_GetTextHgtbyMen(height)) return;
  int failures = 0;
  {
    ProgressMeter meter;
    meter.start(L"正在处理", 0, ids.length());
    for (int i = 0; i < ids.length(); ++i) {
      AcGePoint3d at;
      double area = 0;
      bool measured = false;
      {
        // The entity is closed again before its label is added to the drawing.
        Opened<AcDbEntity> entity(ids[i], AcDb::kForRead);
        measured = entity && M_GetAreaAndLabelPoint(entity.get(), &at, &area);
      }
      if (measured) {
        CString value;
        value.Format(L"%.2f", area);
        auto* label = new AcDbText(at, value.GetString(), AcDbObjectId::kNull, height, 0);
        label->setDatabaseDefaults();
        label->setLayer(layer.GetString());
        // The database owns the label once it is appended; otherwise it has to be deleted here.
        if (M_Append(label))
          label->close();
        else
          delete label;
      } else {
        ++failures;
      }
      meter.setPos(i + 1);
      // Labels made before the interruption stay in the drawing.
      if (acedUsrBrk()) break;
    }
  }
  if (failures > 0) acutPrintf(L"\n错误!有%d个对象获取面积失败!", failures);
}

void M_SumAreasByLayer(const AcDbObjectIdArray& ids) {
  LayerAreaSums sums;
  int failures = 0;
  for (int i = 0; i < ids.length(); ++i) {
    // An interruption only ends the collecting: the totals so far are still written or printed.
    if (acedUsrBrk()) break;
    Opened<AcDbEntity> entity(ids[i], AcDb::kForRead);
    AcGePoint3d at;
    double area = 0;
    if (entity && M_GetAreaAndLabelPoint(entity.get(), &at, &area)) {
      // The layer is read while the entity is still open.
      sums.add(M_GetEntLayer(entity.get()), area);
    } else {
      ++failures;
    }
  }
  CString path;
  // Without a file name the totals go to the command line instead.
  if (M_GetExcelOutFileName(path)) {
    CString why;
    if (writeTotals(path, sums, why))
      acutPrintf(L"\n输出成功!");
    else
      M_ReportFailure(L"\n输出失败!", why);
    // Reported whether or not the workbook could be written.
    if (failures > 0) acutPrintf(L"\n错误!有%d个对象获取面积失败!", failures);
    return;
  }
  printTotals(sums);
  if (failures > 0) acutPrintf(L"\n错误!其中有%d个对象获取面积失败!", failures);
}

}  // namespace rgix
