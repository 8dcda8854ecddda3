/*
 * Builds the list of a parcel's value texts and flattens it into parallel arrays. valueRows takes
 * the totals once, then lists rows that either read a field through the field table or carry a
 * value worked out on the spot. M_GetValuTxts walks those rows and lets the type each one holds
 * pick an M_AddArray overload. Every row adds exactly one element to each of the five arrays, so
 * one index means the same value in all of them.
 */
#include <cmath>
#include <variant>

#include "plandb/entities/land/land.h"
#include "plandb/entities/land/land_fields.h"
#include "plandb/entities/land/land_texts.h"
#include "plandb/helpers/number_texts.h"

using plandb::filing::Value;

// A text gets type 0 and total kind 0 whatever its row says, since texts cannot be summed.
void AcdbPxaLand::M_AddArray(CString value, int, int, CStringArray& values, CUIntArray& totalKinds,
                             CUIntArray& valueTypes) const {
  values.Add(value);
  totalKinds.Add(0);
  valueTypes.Add(0);
}

// Whole numbers ignore the decimals asked for. Type 1 marks the text as whole, and kind 1 is given
// only when the row's total flag is exactly 1.
void AcdbPxaLand::M_AddArray(long value, int, int total, CStringArray& values,
                             CUIntArray& totalKinds, CUIntArray& valueTypes) const {
  values.Add(plandb::wholeText(static_cast<int>(value)));
  totalKinds.Add(total == 1 ? 1 : 0);
  valueTypes.Add(1);
}

// Reals are the one type that uses `decimals`. A totalled real gets kind 2 rather than 1, so the
// array tells whole sums from real ones.
void AcdbPxaLand::M_AddArray(double value, int decimals, int total, CStringArray& values,
                             CUIntArray& totalKinds, CUIntArray& valueTypes) const {
  values.Add(plandb::fixedText(value, decimals));
  totalKinds.Add(total == 1 ? 2 : 0);
  valueTypes.Add(2);
}

std::vector<plandb::land::ValueRow> AcdbPxaLand::valueRows() const {
  assertReadEnabled();
  const plandb::land::Totals t = plandb::land::totalsOf(*this);
  // The mixed code needs both a share above 0 and a second code: "R2" with "B1" gives "R2B1". The
  // two plain codes still have rows of their own near the end.
  CString code = m_landCode;
  if (m_landScale > 0 && !m_secondCode.IsEmpty()) code += m_secondCode;

  // Name, whether the value is a total, unit, value: a plain field's from the table, or one worked
  // out here.
  using Row = plandb::land::ValueRow;
  using L = AcdbPxaLand;
  // Generic, because the member pointers differ in type. The flag becomes 1 or 0, the form that
  // M_AddArray tests.
  auto field = [this](auto member) {
    const auto& f = AcdbPxaLandFields::of(member);
    return Row{f.value.name, f.value.total ? 1 : 0, f.value.unit,
               plandb::filing::valueOf(*this, f)};
  };
  // The order here is the order of the output arrays. Counts are made long so that they take the
  // whole-number overload, and the telecom total is cut towards zero, 400.9 to 400. Areas are
  // repeated in other units: 10000 ㎡ is 1 万㎡ by 0.0001 and 15 亩 by 0.0015.
  return {
      field(&L::m_landIndex),
      {L"用地代码", 0, L"", code},
      field(&L::m_landName),
      field(&L::m_landType),
      field(&L::m_landScale),
      field(&L::m_unitName),
      field(&L::m_unitType),
      field(&L::m_unitSize),
      field(&L::m_plex1),
      field(&L::m_plex2),
      {L"自行车位", 1, L"个", long{t.bikes}},
      {L"机动车位", 1, L"个", long{t.cars}},
      {L"配套公建", 0, L"", t.shareStr},
      field(&L::m_landElev),
      {L"总面积", 1, L"㎡", t.totalArea},
      {L"用地面积", 1, L"㎡", t.landArea},
      {L"道路面积", 1, L"㎡", t.roadArea},
      field(&L::m_greenArea),
      {L"建筑面积", 1, L"㎡", t.budArea},
      {L"总面积公顷", 1, L"万㎡", t.totalArea * 0.0001},
      {L"用地面积公顷", 1, L"万㎡", t.landArea * 0.0001},
      {L"道路面积公顷", 1, L"万㎡", t.roadArea * 0.0001},
      {L"绿地面积公顷", 1, L"万㎡", m_greenArea * 0.0001},
      {L"建筑面积公顷", 1, L"万㎡", t.budArea * 0.0001},
      field(&L::m_caseRate),
      field(&L::m_buldRate),
      field(&L::m_greenRate),
      field(&L::m_maxHeight),
      field(&L::m_minHeight),
      {L"主出入口", 0, L"", t.outStr},
      field(&L::m_backDistE),
      field(&L::m_backDistS),
      field(&L::m_backDistW),
      field(&L::m_backDistN),
      field(&L::m_serverRad),
      field(&L::m_classValue),
      {L"地区类型", 0, L"", CString(plandb::land::regionText(m_regionType))},
      field(&L::m_contrlTxt),
      {L"用电容量", 1, L"kW", t.power},
      field(&L::m_powerCode),
      {L"电信容量", 1, L"线", static_cast<long>(std::trunc(t.telec))},
      {L"用水容量", 1, L"m³/d", t.water},
      {L"总户数", 1, L"户", long{t.homes}},
      {L"总人数", 1, L"人", long{t.people}},
      {L"人口密度", 0, L"人/万㎡", t.peopleRate},
      field(&L::m_price),
      field(&L::m_remark),
      field(&L::m_waterParm),
      field(&L::m_powerParm),
      field(&L::m_powerScale),
      field(&L::m_telecParm),
      field(&L::m_perBike),
      field(&L::m_perCar),
      field(&L::m_perHome),
      field(&L::m_perPeop),
      {L"现状用地", 0, L"", CString(m_oldflg ? L"现状" : L"")},
      field(&L::m_gasfireParm),
      {L"用气容量", 1, L"万m³/a", t.gasFire},
      field(&L::m_trafficParm),
      {L"交通流量", 1, L"pcu/h", t.traffic},
      {L"总地价", 1, L"万元", t.price},
      {L"总面积亩", 1, L"亩", t.totalArea * 0.0015},
      {L"用地面积亩", 1, L"亩", t.landArea * 0.0015},
      {L"道路面积亩", 1, L"亩", t.roadArea * 0.0015},
      {L"绿地面积亩", 1, L"亩", m_greenArea * 0.0015},
      field(&L::m_landCode),
      field(&L::m_secondCode),
      field(&L::m_viewType),
  };
}

void AcdbPxaLand::M_GetValuTxts(int decimals, CStringArray& names, CStringArray& values,
                                CStringArray& units, CUIntArray& totalKinds,
                                CUIntArray& valueTypes) const {
  // Anything left from an earlier call would shift the new rows, so all five arrays are emptied
  // together.
  names.RemoveAll();
  values.RemoveAll();
  units.RemoveAll();
  totalKinds.RemoveAll();
  valueTypes.RemoveAll();
  for (const plandb::land::ValueRow& row : valueRows()) {
    names.Add(CString(row.name));
    // Adds to three arrays at once; the name before it and the unit after it complete the row.
    std::visit(
        [&](const auto& v) { M_AddArray(v, decimals, row.total, values, totalKinds, valueTypes); },
        row.value);
    units.Add(CString(row.unit));
  }
}
