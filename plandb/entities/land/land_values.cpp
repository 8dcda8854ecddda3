#include <cmath>
#include <variant>

#include "plandb/entities/land/land.h"

namespace {

// The totals a parcel's texts show, computed once.
struct Totals {
  double totalArea = 0, landArea = 0, budArea = 0, peopleRate = 0, power = 0, water = 0,
         telec = 0, gasFire = 0, traffic = 0, price = 0, roadArea = 0;
  int people = 0, homes = 0, bikes = 0, cars = 0;
  CString outStr, shareStr, code;
};

using Value = std::variant<CString, long, double>;

const wchar_t* regionText(int regionType) {
  static const wchar_t* const kRegions[] = {L"一般地区", L"重点地区", L"发展预留区"};
  return kRegions[regionType % 3];
}

}  // namespace

void AcdbPxaLand::M_AddArray(CString value, int, int, CStringArray& values,
                             CUIntArray& totalKinds, CUIntArray& valueTypes) const {
  values.Add(value);
  totalKinds.Add(0);
  valueTypes.Add(0);
}

void AcdbPxaLand::M_AddArray(long value, int, int total, CStringArray& values,
                             CUIntArray& totalKinds, CUIntArray& valueTypes) const {
  CString text;
  text.Format(L"%d", static_cast<int>(value));
  values.Add(text);
  totalKinds.Add(total == 1 ? 1 : 0);
  valueTypes.Add(1);
}

void AcdbPxaLand::M_AddArray(double value, int decimals, int total, CStringArray& values,
                             CUIntArray& totalKinds, CUIntArray& valueTypes) const {
  CString format, text;
  format.Format(L"%%.%df", decimals);
  text.Format(format.GetString(), value);
  values.Add(text);
  totalKinds.Add(total == 1 ? 2 : 0);
  valueTypes.Add(2);
}

void AcdbPxaLand::M_GetValuTxts(int decimals, CStringArray& names, CStringArray& values,
                                CStringArray& units, CUIntArray& totalKinds,
                                CUIntArray& valueTypes) const {
  assertReadEnabled();
  Totals t;
  t.code = m_landCode;
  if (m_landScale > 0 && !m_secondCode.IsEmpty()) t.code += m_secondCode;
  totalArea(t.totalArea);
  landArea(t.landArea);
  budArea(t.budArea);
  peopleRate(t.peopleRate);
  totalPeople(t.people);
  totalHome(t.homes);
  totalBike(t.bikes);
  totalCar(t.cars);
  totalPower(t.power);
  totalWater(t.water);
  totalTelec(t.telec);
  totalGasFire(t.gasFire);
  totalTraffic(t.traffic);
  totalPrice(t.price);
  t.roadArea = t.totalArea - t.landArea - m_greenArea;
  getOutStr(t.outStr);
  getShareStr(t.shareStr);

  // Name, whether the value is a total, unit, value.
  struct Row {
    const wchar_t* name;
    int total;
    const wchar_t* unit;
    Value value;
  };
  const Row rows[] = {
      {L"地块编号", 0, L"", m_landIndex},
      {L"用地代码", 0, L"", t.code},
      {L"用地名称", 0, L"", m_landName},
      {L"用地类型", 0, L"", m_landType},
      {L"混合比例", 0, L"", m_landScale},
      {L"单位名称", 0, L"", m_unitName},
      {L"单位类别", 0, L"", m_unitType},
      {L"单位规模", 0, L"", m_unitSize},
      {L"一类兼容", 0, L"", m_plex1},
      {L"二类兼容", 0, L"", m_plex2},
      {L"自行车位", 1, L"个", long{t.bikes}},
      {L"机动车位", 1, L"个", long{t.cars}},
      {L"配套公建", 0, L"", t.shareStr},
      {L"地块标高", 0, L"m", m_landElev},
      {L"总面积", 1, L"㎡", t.totalArea},
      {L"用地面积", 1, L"㎡", t.landArea},
      {L"道路面积", 1, L"㎡", t.roadArea},
      {L"绿地面积", 1, L"㎡", m_greenArea},
      {L"建筑面积", 1, L"㎡", t.budArea},
      {L"总面积公顷", 1, L"万㎡", t.totalArea * 0.0001},
      {L"用地面积公顷", 1, L"万㎡", t.landArea * 0.0001},
      {L"道路面积公顷", 1, L"万㎡", t.roadArea * 0.0001},
      {L"绿地面积公顷", 1, L"万㎡", m_greenArea * 0.0001},
      {L"建筑面积公顷", 1, L"万㎡", t.budArea * 0.0001},
      {L"容积率", 0, L"", m_caseRate},
      {L"建筑密度", 0, L"%", m_buldRate},
      {L"绿地率", 0, L"%", m_greenRate},
      {L"建筑限高", 0, L"m", long{m_maxHeight}},
      {L"建筑限低", 0, L"m", long{m_minHeight}},
      {L"主出入口", 0, L"", t.outStr},
      {L"东面退后", 0, L"m", m_backDistE},
      {L"南面退后", 0, L"m", m_backDistS},
      {L"西面退后", 0, L"m", m_backDistW},
      {L"北面退后", 0, L"m", m_backDistN},
      {L"范围参数", 0, L"", m_serverRad},
      {L"等级参数", 1, L"", long{m_classValue}},
      {L"地区类型", 0, L"", CString(regionText(m_regionType))},
      {L"控制信息", 0, L"", m_contrlTxt},
      {L"用电容量", 1, L"kW", t.power},
      {L"开闭所号", 0, L"", m_powerCode},
      {L"电信容量", 1, L"线", static_cast<long>(std::trunc(t.telec))},
      {L"用水容量", 1, L"m³/d", t.water},
      {L"总户数", 1, L"户", long{t.homes}},
      {L"总人数", 1, L"人", long{t.people}},
      {L"人口密度", 0, L"人/万㎡", t.peopleRate},
      {L"地价参数", 0, L"元/㎡", m_price},
      {L"备注", 0, L"", m_remark},
      {L"用水指标", 0, L"万m³/k㎡.d", m_waterParm},
      {L"用电指标", 0, L"W/㎡", m_powerParm},
      {L"用电系数", 0, L"", m_powerScale},
      {L"电信指标", 0, L"㎡/线", m_telecParm},
      {L"自行车位指标", 0, L"个/100㎡", m_perBike},
      {L"机动车位指标", 0, L"个/100㎡", m_perCar},
      {L"户均面积", 0, L"㎡/户", m_perHome},
      {L"户均人数", 0, L"人/户", m_perPeop},
      {L"现状用地", 0, L"", CString(m_oldflg ? L"现状" : L"")},
      {L"用气指标", 0, L"万m³/k㎡.a", m_gasfireParm},
      {L"用气容量", 1, L"万m³/a", t.gasFire},
      {L"交通指标", 0, L"pcu/h.万㎡", m_trafficParm},
      {L"交通流量", 1, L"pcu/h", t.traffic},
      {L"总地价", 1, L"万元", t.price},
      {L"总面积亩", 1, L"亩", t.totalArea * 0.0015},
      {L"用地面积亩", 1, L"亩", t.landArea * 0.0015},
      {L"道路面积亩", 1, L"亩", t.roadArea * 0.0015},
      {L"绿地面积亩", 1, L"亩", m_greenArea * 0.0015},
      {L"用地主代码", 0, L"", m_landCode},
      {L"混合代码", 0, L"", m_secondCode},
      {L"显示类型", 0, L"", long{m_viewType}},
  };

  names.RemoveAll();
  values.RemoveAll();
  units.RemoveAll();
  totalKinds.RemoveAll();
  valueTypes.RemoveAll();
  for (const Row& row : rows) {
    names.Add(CString(row.name));
    std::visit([&](const auto& v) { M_AddArray(v, decimals, row.total, values, totalKinds, valueTypes); },
               row.value);
    units.Add(CString(row.unit));
  }
}
