/*
 * Carries a parcel's control indexes between the database entity and LandIndexes and works out the
 * totals that follow from them. readLandIndexes fills the struct, applyLandCodeRow replaces the
 * per-unit indexes with those of a land code, recalculateIndexes derives areas, counts and utility
 * loads, and writeLandIndexes puts the values back. Applying a code does not touch the totals, so
 * a recalculation has to follow it. Back distances are edited as text and turned into numbers only
 * on writing.
 */
#include "rgix/indexes/index_editor/land_indexes.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/layers.h"

namespace rgix {
namespace {

// Reads the leading number and ignores what follows: "12m" gives 12, and a text with no number
// gives 0.
double number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

CString wholeMetres(double value) {
  CString text;
  text.Format(L"%.0f", value);
  return text;
}

// T is deduced from the getter that is passed. The value starts at zero, so a getter that leaves
// its argument alone yields 0.
template <class T>
T read(const AcdbPxaLand& land, Acad::ErrorStatus (AcdbPxaLand::*get)(T&) const) {
  T value{};
  (land.*get)(value);
  return value;
}

}  // namespace

// Goes through text so that the result is exactly the number its three-decimal form reads back as:
// 1.23456 becomes 1.235.
double roundedTo3(double value) {
  CString text;
  text.Format(L"%.3f", value);
  return number(text);
}

bool hasNegativeIndex(const LandIndexes& v) {
  for (double value : {v.buldRate,          v.greenRate,
                       double(v.maxHeight), v.roadArea,
                       v.greenArea,         v.caseRate,
                       v.perBike,           v.perCar,
                       v.perHome,           v.perPeop,
                       v.landScale,         v.waterParm,
                       v.powerParm,         v.telecParm,
                       v.powerScale,        v.gasfireParm,
                       v.trafficParm,       v.price,
                       v.serverRad,         v.landElev,
                       double(v.minHeight), double(v.classValue),
                       double(v.regionType)}) {
    if (value < 0) return true;
  }
  return false;
}

bool recalculateIndexes(LandIndexes& v) {
  // Refusing here, before the first assignment, leaves the former totals as they were.
  if (hasNegativeIndex(v)) return false;
  const double L = v.landArea, F = v.caseRate;
  v.totalArea = L + v.roadArea + v.greenArea;
  v.budArea = L * F;
  // With 10000 of land and a ratio of 1.5, budArea is 15000; a perBike of 2 then gives 15000 * 2 *
  // 0.01 = 300 places. Fractions are dropped, not rounded.
  v.totalBike = int(std::trunc(v.budArea * v.perBike * 0.01));
  v.totalCar = int(std::trunc(v.budArea * v.perCar * 0.01));
  // A perHome of zero means no households instead of a division by zero. For a budArea of 15000,
  // 100 per home gives 150 homes, and 3.2 persons each gives 480 people. Over a totalArea of 12000
  // the people rate is 480 * 10000 / 12000 = 400.
  v.totalHome = v.perHome > 0 ? int(std::trunc(v.budArea / v.perHome)) : 0;
  v.totalPeople = int(std::trunc(v.totalHome * v.perPeop));
  v.peopleRate = v.totalArea > 0 ? v.totalPeople * 10000.0 / v.totalArea : 0;
  v.totalWater = v.waterParm * L * 0.01;
  v.totalPrice = L * v.price * 0.0001;
  double base = L;
  // A ratio this small counts as no building, so the loads are based on the land area and
  // powerScale plays no part. Otherwise they use the floor area: 15000 with powerParm 50 and
  // powerScale 0.8 gives 15000 * 50 * 0.8 * 0.001 = 600. Gas and traffic follow the same choice
  // through base.
  if (F < 0.0001) {
    v.totalPower = L * v.powerParm * 0.0001;
    v.totalTelec = v.telecParm > 0 ? L / v.telecParm : 0;
  } else {
    v.totalPower = L * F * v.powerParm * v.powerScale * 0.001;
    v.totalTelec = v.telecParm > 0 ? L * F / v.telecParm : 0;
    base = L * F;
  }
  v.totalGasFire = base * v.gasfireParm * 0.01;
  v.totalTraffic = base * v.trafficParm * 0.0001;
  // hasNegativeIndex does not test landArea, so a negative area could still produce negative
  // loads; they are cut to zero.
  for (double* capacity : {&v.totalWater, &v.totalPower, &v.totalTelec, &v.totalGasFire,
                           &v.totalTraffic, &v.totalPrice}) {
    if (*capacity < 0) *capacity = 0;
  }
  // Rounding comes last so that the formulas above work with full precision. landArea is an input,
  // yet it is rounded here too.
  for (double* value :
       {&v.totalArea, &v.budArea, &v.peopleRate, &v.landArea, &v.totalWater, &v.totalPower,
        &v.totalTelec, &v.totalGasFire, &v.totalTraffic, &v.totalPrice}) {
    *value = roundedTo3(*value);
  }
  return true;
}

bool applyLandCodeRow(LandIndexes& v, const plandb::LandCodeTable& table, const CString& code) {
  using namespace plandb;
  const int row = table.find(code);
  // An unknown code leaves v untouched, including its present code and name.
  if (row < 0) return false;
  v.landCode = code;
  v.landName = table.text(row, kNameColumn);
  v.caseRate = table.number(row, kPlotRatioColumn);
  v.buldRate = table.number(row, kDensityColumn);
  v.greenRate = table.number(row, kGreenRatioColumn);
  // The cast drops the fraction, so a limit of 24.5 becomes 24.
  v.maxHeight = static_cast<int>(table.number(row, kHeightLimitColumn));
  v.perBike = table.number(row, kBicyclesColumn);
  v.perCar = table.number(row, kCarsColumn);
  v.perHome = table.number(row, kAreaPerHouseholdColumn);
  v.perPeop = table.number(row, kPersonsPerHouseholdColumn);
  v.waterParm = table.number(row, kWaterIndexColumn);
  v.powerParm = table.number(row, kPowerIndexColumn);
  v.telecParm = table.number(row, kTelecomIndexColumn);
  return true;
}

CString facilityText(const std::vector<CString>& names) {
  CString text;
  for (const CString& name : names) {
    text += name;
    // With several names the last one gets the separator as well; a single name stands bare.
    if (names.size() > 1) text += L";\r\n";
  }
  return text;
}

void readLandIndexes(const AcdbPxaLand& land, LandIndexes& v) {
  using L = AcdbPxaLand;
  // Assigns only the base part of v. The texts, totals and facilities are not covered by it and
  // are set below; the texts must come after, as they are made from the distances just read.
  static_cast<plandb::LandValues&>(v) = plandb::readLandValues(land);
  v.backDistTextE = wholeMetres(v.backDistE);
  v.backDistTextS = wholeMetres(v.backDistS);
  v.backDistTextW = wholeMetres(v.backDistW);
  v.backDistTextN = wholeMetres(v.backDistN);

  v.totalArea = roundedTo3(read(land, &L::totalArea));
  v.landArea = roundedTo3(read(land, &L::landArea));
  v.budArea = roundedTo3(read(land, &L::budArea));
  v.totalBike = read(land, &L::totalBike);
  v.totalCar = read(land, &L::totalCar);
  v.totalHome = read(land, &L::totalHome);
  v.totalPeople = read(land, &L::totalPeople);
  v.peopleRate = roundedTo3(read(land, &L::peopleRate));
  v.totalWater = roundedTo3(read(land, &L::totalWater));
  v.totalPower = roundedTo3(read(land, &L::totalPower));
  v.totalTelec = roundedTo3(read(land, &L::totalTelec));
  v.totalGasFire = roundedTo3(read(land, &L::totalGasFire));
  v.totalTraffic = roundedTo3(read(land, &L::totalTraffic));
  v.totalPrice = roundedTo3(read(land, &L::totalPrice));

  // Cleared first because v may hold an earlier parcel's names. A block that cannot be opened is
  // left out, so the list can be shorter than the parcel's ids.
  v.facilities.clear();
  AcDbObjectIdArray ids;
  land.shareIds(ids);
  for (AcDbObjectId id : ids) {
    Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    if (block) v.facilities.push_back(M_GetTableName(block.get()));
  }
}

void writeLandIndexes(AcdbPxaLand& land, const LandIndexes& v,
                      const AcDbObjectIdArray& facilities) {
  // Works on a copy of the base part, so the caller's v keeps its values.
  plandb::LandValues values = v;
  values.backDistE = number(v.backDistTextE);
  values.backDistS = number(v.backDistTextS);
  values.backDistW = number(v.backDistTextW);
  values.backDistN = number(v.backDistTextN);
  // The scale belongs to the second land code and is dropped when there is none.
  if (values.secondCode.IsEmpty()) values.landScale = 0;
  plandb::writeLandValues(land, values);
  // The ids come from the argument; the names in v.facilities are not consulted, so the caller has
  // to keep the two in step.
  land.setShareIds(facilities);
}

}  // namespace rgix
