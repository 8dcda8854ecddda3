/*
 * Reads the land parcel entities of the drawing and turns them into finding lines. CheckLand opens
 * each parcel, reads its number and code once and passes them to four checks that append one line
 * per fault and stay silent on a sound parcel. CheckIndexArea and CheckPeople instead sum over all
 * parcels and append a single summary line. Areas are summed in square metres and converted for
 * the text.
 */
#include "vexo/checks/audit/parcel_checks.h"

#include <cmath>
#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/layers.h"
#include "vexo/checks/audit/audit_reading.h"

namespace vexo {
namespace {

constexpr double kStoreyHeight = 2.8;
constexpr double kSquareMetresPerHectare = 10000;
// Also converts square metres to 万平米 for the residential floor area in CheckPeople.
constexpr double kPersonsPerTenThousand = 0.0001;
constexpr double kEqualAreas = 0.01;  // hectares
constexpr double kNearAreas = 1;      // hectares
constexpr double kArcStep = 1.0;
// The AutoCAD colour index that means the entity takes its colour from its layer.
constexpr int kByLayer = 256;

// Fault lines, each formatted with the parcel number.
constexpr const wchar_t* kGrossCrosses = L"地块\"%s\"总面积线自交,总面积可能有错!";
// addFault supplies one string argument, so a fault format must hold exactly one "%s".
constexpr const wchar_t* kLandAboveTotal = L"地块\"%s\"总面积小于用地面积!";
constexpr const wchar_t* kNoGross = L"地块\"%s\"没有总面积线!";
constexpr const wchar_t* kOutlineCrosses = L"地块\"%s\"用地界线自交,用地面积可能有错!";
constexpr const wchar_t* kInnerCrosses = L"地块\"%s\"内线自交,用地面积可能有错!";
constexpr const wchar_t* kWrongLayer = L"地块\"%s\"图层有错误!";
constexpr const wchar_t* kWrongColour = L"地块\"%s\"颜色有错误!";
constexpr const wchar_t* kWrongHeight = L"地块\"%s\"建筑限高有错误!";

void addFault(const wchar_t* format, const CString& number, CStringArray& results) {
  CString line;
  line.Format(format, number);
  results.Add(line);
}

AcDbObjectIdArray allParcels() {
  const ResbufChain filter(acutBuildList(RTDXF0, L"PXA_LAND", 0));
  return AuditSelectAll(filter.get());
}

// The polylines the parcel hands out, deleted with the list.
struct OwnedPlines {
  // The list owns the polylines, so it must not be copied: both copies would delete the same
  // objects.
  AcDbVoidPtrArray plines;
  ~OwnedPlines() {
    for (void* p : plines) delete static_cast<AcDbPolyline*>(p);
  }
};

}  // namespace

int IsSelfCross(const AcDbPolyline* polyline) {
  AcGePoint3dArray points;
  // A polyline that cannot be sampled counts as not crossing, so the callers report nothing for
  // it.
  if (!M_GetPlineCurPts(polyline, kArcStep, points)) return 0;
  return M_CheckBorder(points) ? 0 : 1;
}

void CheckLandOutline(const AcdbPxaLand* land, const CString& number, CStringArray& results) {
  // The returned polyline belongs to the caller, and the unique_ptr deletes it at the end of the
  // if statement. The comparison of land area with total area runs only when there is a gross
  // line; without one the missing line is the reported fault.
  if (std::unique_ptr<AcDbPolyline> gross(land->M_GetZareaPline()); gross) {
    if (IsSelfCross(gross.get())) addFault(kGrossCrosses, number, results);
    double landArea = 0, totalArea = 0;
    land->landArea(landArea);
    land->totalArea(totalArea);
    if (landArea > totalArea) addFault(kLandAboveTotal, number, results);
  } else {
    addFault(kNoGross, number, results);
  }
  // Unlike the gross line, an absent outline adds no fault here.
  if (std::unique_ptr<AcDbPolyline> outline(land->M_GetOutPline());
      outline && IsSelfCross(outline.get()))
    addFault(kOutlineCrosses, number, results);
  OwnedPlines inner;
  land->M_GetInnerPlines(inner.plines);
  for (void* p : inner.plines) {
    if (IsSelfCross(static_cast<AcDbPolyline*>(p))) {
      addFault(kInnerCrosses, number, results);
      // One crossing inner line is enough; the finding names the parcel, so further ones would
      // repeat the same text.
      break;
    }
  }
}

void CheckLandLayer(const AcdbPxaLand* land, const CString& number, const CString& code,
                    CStringArray& results) {
  CString key;
  // The parcel's code selects the expected layer: code "R2" gives the key "YD-R2", which
  // AuditLayerOf turns into the layer name to compare, ignoring case.
  key.Format(L"YD-%s", code);
  if (M_GetEntLayer(land).CompareNoCase(AuditLayerOf(key)) != 0)
    addFault(kWrongLayer, number, results);
}

void CheckLandColor(const AcdbPxaLand* land, const CString& number, CStringArray& results) {
  if (land->colorIndex() != kByLayer) addFault(kWrongColour, number, results);
}

void CheckLandHeight(const AcdbPxaLand* land, const CString& number, CStringArray& results) {
  double density = 0, ratio = 0;
  Adesk::UInt16 limit = 0;
  land->buldRate(density);
  land->caseRate(ratio);
  land->maxHeight(limit);
  // Guards the division below; a parcel without building density gets no height verdict.
  if (density <= 0) return;
  // Floor area ratio over density gives the average number of storeys, with density in percent. A
  // ratio of 2.0 at 25 percent is 2.0 * 100 / 25 = 8 storeys, or 22.4 at 2.8 each: a limit of 24
  // passes, a limit of 22 is a fault.
  const double storeys = ratio * 100 / density;
  if (storeys * kStoreyHeight > limit) addFault(kWrongHeight, number, results);
}

void CheckLand(CStringArray& results) {
  for (AcDbObjectId id : allParcels()) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) continue;
    CString number, code;
    land->landIndex(number);
    land->landCode(code);
    CheckLandOutline(land.get(), number, results);
    CheckLandLayer(land.get(), number, code, results);
    CheckLandColor(land.get(), number, results);
    CheckLandHeight(land.get(), number, results);
  }
}

int GetLandTotalArea(double& area) {
  area = 0;
  int opened = 0;
  for (AcDbObjectId id : allParcels()) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) continue;
    double total = 0;
    if (land->totalArea(total) == Acad::eOk) area += total;
    // Set for any parcel that opens, even if its area could not be read and added nothing to the
    // sum.
    opened = 1;
  }
  return opened;
}

void CheckIndexArea(CStringArray& results) {
  const ResbufChain filter = AuditFilterOnLayer(L"LWPOLYLINE", AuditLayerOf(L"HX-GHX"));
  const AcDbObjectIdArray boundaries = AuditSelectAll(filter.get());
  if (boundaries.isEmpty()) return;
  double boundary = 0;
  for (AcDbObjectId id : boundaries) {
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    double area = 0;
    if (polyline && polyline->getArea(area) == Acad::eOk) boundary += area;
  }
  double parcels = 0;
  // The return value is not needed: without parcels the sum stays 0 and is compared with the
  // boundary like any other.
  GetLandTotalArea(parcels);
  boundary /= kSquareMetresPerHectare;
  parcels /= kSquareMetresPerHectare;
  const double difference = std::fabs(boundary - parcels);
  CString line;
  // A boundary of 12.35 hectares against parcels of 12.345 differs by 0.005 and counts as equal;
  // against 12.00 it differs by 0.35 and counts as nearly equal; against 11.00 it differs by 1.35
  // and fails. The test for a positive boundary keeps two zero areas from passing as equal.
  if (difference < kEqualAreas && boundary > 0)
    line.Format(L"指标总面积：符合要求,指标块总面积与用地红线面积相等，面积为：%.2f公顷。",
                boundary);
  else if (difference < kNearAreas && boundary > 0)
    line.Format(
        L"指标总面积：基本符合要求,指标块总面积为：%.2f公顷，用地红线面积为：%."
        L"2f公顷，小数有差异。",
        parcels, boundary);
  else
    line.Format(
        L"指标总面积：不符合要求,指标块总面积为：%.2f公顷，用地红线面积为：%.2f公顷，二者不相等。",
        parcels, boundary);
  results.Add(line);
}

void CheckPeople(CStringArray& results) {
  const AcDbObjectIdArray parcels = allParcels();
  if (parcels.isEmpty()) return;
  long long population = 0;
  double residentialFloor = 0;
  for (AcDbObjectId id : parcels) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) continue;
    int persons = 0;
    land->totalPeople(persons);
    // People are counted on every parcel that opens, whatever its code, while floor area is added
    // for codes beginning with R or r.
    population += persons;
    CString code;
    land->landCode(code);
    if (code.Left(1).CompareNoCase(L"R") == 0) {
      double floor = 0;
      land->budArea(floor);
      residentialFloor += floor;
    }
  }
  // Zero stands in when nobody is counted, which avoids a division by zero. With 25000 people and
  // 800000 square metres the line shows 2.5000, 80.0000 and 32.00.
  const double perPerson = population != 0 ? residentialFloor / population : 0;
  CString line;
  line.Format(L"指标中的人口为：%.4f万人，居住建筑总面积为：%.4f万平米，人均：%.2f平米/人。",
              population * kPersonsPerTenThousand, residentialFloor * kPersonsPerTenThousand,
              perPerson);
  results.Add(line);
}

}  // namespace vexo
