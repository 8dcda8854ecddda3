/*
 * Tests parcels against the planning rules and appends a row for each finding to the caller's
 * list. Each parcel is opened for reading, its number, code and position are captured once, and
 * the rule functions then run in a fixed order, adding their rows through that shared object.
 * Duplicate numbers come last, because they can be told only when all parcels have been read. The
 * rows of one parcel therefore stand together, followed by the duplicates.
 */
#include "rgix/parcels/checks/land_check.h"

#include <memory>
#include <unordered_map>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/layers.h"
#include "rgix/parcels/checks/intensity_table.h"

namespace rgix {
namespace {

using Polyline = std::unique_ptr<AcDbPolyline>;

CString positionText(int position) {
  CString text;
  text.Format(L"%d", position);
  return text;
}

// The rows of one parcel.
class ParcelRows {
 public:
  // Keeps a reference to the caller's rows, which must outlive this object.
  ParcelRows(const AcdbPxaLand& land, int position, std::vector<LandCheckRow>& rows)
      : position_(positionText(position)), rows_(rows) {
    land.landIndex(number_);
    land.landCode(code_);
  }
  void add(const wchar_t* message) { rows_.push_back({number_, code_, message, position_}); }
  const CString& number() const { return number_; }
  const CString& code() const { return code_; }

 private:
  CString number_, code_, position_;
  std::vector<LandCheckRow>& rows_;
};

// The polylines handed out by the parcel are owned here and deleted through unique_ptr. The two
// areas are compared only when there is a gross-area outline.
void checkAreaLines(const AcdbPxaLand& land, ParcelRows& out) {
  if (Polyline gross{land.M_GetZareaPline()}) {
    if (M_IsSelfIntersecting(gross.get())) out.add(L"总面积线自交,总面积可能有错!");
    double grossArea = 0, netArea = 0;
    land.totalArea(grossArea);
    land.landArea(netArea);
    if (grossArea < netArea) out.add(L"总面积小于用地面积!");
  } else {
    out.add(L"没有总面积线，总面积可能有错!");
  }
  if (Polyline outline{land.M_GetOutPline()}; outline && M_IsSelfIntersecting(outline.get()))
    out.add(L"用地界线自交,用地面积可能有错!");
  AcDbVoidPtrArray holes;
  land.M_GetInnerPlines(holes);
  // Takes over every hole before the first test, so that the break below still leaves all of them
  // to be deleted.
  std::vector<Polyline> owned;
  for (void* hole : holes) owned.emplace_back(static_cast<AcDbPolyline*>(hole));
  for (const Polyline& hole : owned)
    if (M_IsSelfIntersecting(hole.get())) {
      out.add(L"内线自交,用地面积可能有错!");
      // One row stands for all self-crossing holes of a parcel.
      break;
    }
}

// The expected layer is looked up from the code, with a key such as YD-G1, and compared without
// regard to case.
void checkLayerAndColour(const AcdbPxaLand& land, ParcelRows& out) {
  CString key;
  key.Format(L"YD-%s", out.code().GetString());
  if (CString(land.layerName()).CompareNoCase(M_GetLayerText(key, 0)) != 0)
    out.add(L"地块图层有错误!");
  // 256 is AutoCAD's colour index for ByLayer; a colour set on the parcel itself gives a row.
  if (land.colorIndex() != 256) out.add(L"地块颜色有错误!");
}

void checkHeightAndIntensity(const AcdbPxaLand& land, int regionType, ParcelRows& out) {
  double far = 0, density = 0, green = 0, area = 0;
  Adesk::UInt16 height = 0;
  land.caseRate(far);
  land.buldRate(density);
  land.greenRate(green);
  land.maxHeight(height);
  land.landArea(area);
  // Plot ratio over density is the number of floors, taken at 2.8 m each: 2.0 at 20 percent is 10
  // floors or 28 m, too much for a limit of 27. A density of 0 is left out as it cannot divide.
  if (density > 0 && far * 100 / density * 2.8 > height) out.add(L"建筑限高有错误!");

  if (area < minimumLandArea(out.code(), height)) out.add(L"用地面积太小!");
  const LandUseClass cls = landUseClass(out.code());
  const IntensityLimit* limit =
      intensityLimit(regionType, cls, heightClass(cls, height), areaClass(area));
  // Codes without a class leave here, after the height and minimum-area tests have run. The limits
  // themselves are allowed values.
  if (!limit) return;
  if (far > limit->maxFar) out.add(L"容积率太大!");
  if (density > limit->maxDensity) out.add(L"建筑密度太大!");
  if (green < limit->minGreen) out.add(L"绿地率太小!");
}

void checkCodeAndHoles(const AcdbPxaLand& land, const plandb::LandCodeTable& codes,
                       ParcelRows& out) {
  if (codes.find(out.code()) < 0) out.add(L"地块用地代号有错误!");
  AcGePoint2dArray holePoints;
  AcGeDoubleArray bulges;
  land.inpts(holePoints, bulges);
  if (!holePoints.isEmpty() && !land.M_IsInOutPline(holePoints))
    out.add(L"地块面积有错，地块内线超出外边界!");
}

// Rows for every parcel whose number (without regard to case) another parcel shares.
void checkDuplicateNumbers(const std::vector<LandCheckRow>& parcels,
                           std::vector<LandCheckRow>& rows) {
  // Counting needs its own pass: the first of two equal numbers is known as a duplicate only after
  // the second is seen. Empty numbers count as equal too.
  std::unordered_map<CString, int> counts;
  for (const LandCheckRow& p : parcels) ++counts[CString(p.number).MakeUpper()];
  for (const LandCheckRow& p : parcels)
    if (counts[CString(p.number).MakeUpper()] > 1)
      rows.push_back({p.number, p.code, L"地块编号重复!", p.position});
}

}  // namespace

// The border test is made only from three samples up; one or two samples give true.
bool M_IsSelfIntersecting(const AcDbPolyline* polyline) {
  AcGePoint3dArray points;
  M_GetPlineCurPts(polyline, 1.0, points);
  if (points.isEmpty()) return false;
  return !(points.length() > 2 && M_CheckBorder(points));
}

int M_LandBasicCheck(const AcDbObjectIdArray& lands, int regionType,
                     const plandb::LandCodeTable& codes, std::vector<LandCheckRow>& rows) {
  if (regionType < 0 || regionType > 2) return 0;
  std::vector<LandCheckRow> numbered;  // number, code and position of every parcel opened
  for (int i = 0; i < lands.length(); ++i) {
    Opened<AcdbPxaLand> land(lands[i], AcDb::kForRead);
    // A parcel that does not open is skipped but still uses up its position, so positions remain
    // indexes into the caller's list.
    if (!land) continue;
    ParcelRows out(*land.get(), i, rows);
    checkAreaLines(*land.get(), out);
    checkLayerAndColour(*land.get(), out);
    checkHeightAndIntensity(*land.get(), regionType, out);
    checkCodeAndHoles(*land.get(), codes, out);
    numbered.push_back({out.number(), out.code(), CString(), positionText(i)});
  }
  checkDuplicateNumbers(numbered, rows);
  return 1;
}

}  // namespace rgix
