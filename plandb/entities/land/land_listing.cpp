#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/filing/print_list.h"

namespace {

CString quoted(const CString& text) { return CString(L"\"") + text + CString(L"\""); }

CString real3(double v) {
  CString text;
  text.Format(L"%.3f", v);
  return text;
}

CString integer(int v) {
  CString text;
  text.Format(L"%d", v);
  return text;
}

CString yesNo(int flag) { return CString(flag ? L"是" : L"否"); }

CString point(const AcGePoint3d& p) {
  CString text;
  text.Format(L"%.3f,%.3f,%.3f", p.x, p.y, p.z);
  return text;
}

CString rgb(Adesk::UInt32 colour) {
  CString text;
  text.Format(L"R:%d G:%d B:%d", static_cast<int>((colour >> 16) & 0xFF),
              static_cast<int>((colour >> 8) & 0xFF), static_cast<int>(colour & 0xFF));
  return text;
}

const wchar_t* regionText(int regionType) {
  static const wchar_t* const kRegions[] = {L"一般地区", L"重点地区", L"发展预留区"};
  return kRegions[regionType % 3];
}

}  // namespace

void AcdbPxaLand::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  const int t = M_GetCurLayout();
  if (!M_CheckTrueColors(t)) return;

  double total = 0, land = 0, bud = 0, rate = 0, power = 0, water = 0, telec = 0, gas = 0,
         traffic = 0, price = 0;
  int people = 0, homes = 0, bikes = 0, cars = 0;
  totalArea(total);
  landArea(land);
  budArea(bud);
  peopleRate(rate);
  totalPeople(people);
  totalHome(homes);
  totalBike(bikes);
  totalCar(cars);
  totalPower(power);
  totalWater(water);
  totalTelec(telec);
  totalGasFire(gas);
  totalTraffic(traffic);
  totalPrice(price);
  CString outStr, shareStr;
  getOutStr(outStr);
  getShareStr(shareStr);

  // The index block and its point of the theme.
  AcDbObjectId block = m_rgixBlockId;
  AcGePoint3d blockPoint = m_rgixpt;
  if (t == 11) block = m_waterBlkId, blockPoint = m_waterpt;
  if (t == 14) block = m_powerBlkId, blockPoint = m_powerpt;
  if (t == 15) block = m_telecBlkId, blockPoint = m_telecpt;
  if (t == 16) block = m_gasBlockId, blockPoint = m_gasfirept;

  CStringArray themes;
  M_GetLayoutTxts(themes);
  CString viewText;
  viewText.Format(L"按%s显示", themes[m_viewType % kThemeCount]);
  CString telecText;
  telecText.Format(L"%.0f", telec);

  struct Row {
    const wchar_t* leftLabel;
    CString leftValue;
    const wchar_t* rightLabel;
    CString rightValue;
  };
  const Row rows[] = {
      {L"地块编号", quoted(m_landIndex), L"用地代码", quoted(m_landCode)},
      {L"用地名称", quoted(m_landName), L"混合代码", quoted(m_secondCode)},
      {L"混合比例", real3(m_landScale), L"单位名称", quoted(m_unitName)},
      {L"单位类别", quoted(m_unitType), L"单位规模", quoted(m_unitSize)},
      {L"一类兼容", quoted(m_plex1), L"二类兼容", quoted(m_plex2)},
      {L"自行车位指标(个/100㎡)", real3(m_perBike), L"自行车位(个)", integer(bikes)},
      {L"机动车位指标(个/100㎡)", real3(m_perCar), L"机动车位(个)", integer(cars)},
      {L"配套公建", quoted(shareStr), L"地块标高(m)", real3(m_landElev)},
      {L"总面积(㎡)", real3(total), L"用地面积(㎡)", real3(land)},
      {L"道路面积(㎡)", real3(total - land - m_greenArea), L"绿地面积(㎡)", real3(m_greenArea)},
      {L"总建筑面积(㎡)", real3(bud), L"容积率", real3(m_caseRate)},
      {L"建筑密度(%)", real3(m_buldRate), L"绿地率(%)", real3(m_greenRate)},
      {L"建筑限高(m)", integer(m_maxHeight), L"建筑限低(m)", integer(m_minHeight)},
      {L"东向后退(m)", real3(m_backDistE), L"南向后退(m)", real3(m_backDistS)},
      {L"西向后退(m)", real3(m_backDistW), L"北向后退(m)", real3(m_backDistN)},
      {L"主出入口", quoted(outStr), L"用地类型", quoted(m_landType)},
      {L"范围参数", real3(m_serverRad), L"等级参数", integer(m_classValue)},
      {L"地区类型", quoted(CString(regionText(m_regionType))), L"控制信息", quoted(m_contrlTxt)},
      {L"用电指标(W/㎡)", real3(m_powerParm), L"用电系数", real3(m_powerScale)},
      {L"用电容量(kW)", real3(power), L"开闭所号", quoted(m_powerCode)},
      {L"电信指标(㎡/线)", real3(m_telecParm), L"电信容量(线)", telecText},
      {L"用水指标(万m³/k㎡.d)", real3(m_waterParm), L"用水量(m³/d)", real3(water)},
      {L"用气指标(万m³/k㎡.a)", real3(m_gasfireParm), L"用气量(万m³/a)", real3(gas)},
      {L"交通量指标(pcu/h.万㎡)", real3(m_trafficParm), L"交通流量(pcu/h)", real3(traffic)},
      {L"户均面积(㎡/户)", real3(m_perHome), L"总户数(户)", integer(homes)},
      {L"户均人数(人/户)", real3(m_perPeop), L"总人数(人)", integer(people)},
      {L"人口密度(人/万㎡)", real3(rate), L"图案名称", quoted(m_htchPatnm)},
      {L"图案角度(°)", real3(m_patAngle), L"图案比例", real3(m_patScale)},
      {L"指标块名称", M_GetStyleName(block), L"指标位置点", point(blockPoint)},
      {L"指标块比例", real3(m_blockScale), L"代码位置点", point(m_basept)},
      {L"字体式样", M_GetStyleName(m_textStyId), L"字体高度", real3(m_textHeight)},
      {L"地价参数(元/m²)", real3(m_price), L"总地价(万元)", real3(price)},
      {L"纵向比例", real3(m_zaxesScale), L"备注", quoted(m_remark)},
      {L"显示类型", viewText, L"现状用地", yesNo(m_oldflg)},
      {L"显示地块线", yesNo(m_viewoutlineflg[t]), L"是否挖空", yesNo(m_viewholeflg)},
      {L"显示指标块", yesNo(m_viewrgixflg[t]), L"显示图案填充", yesNo(m_viewpatflg)},
      {L"显示颜色填充", yesNo(m_viewsolidflg[t]), L"显示用地代码", yesNo(m_viewcodflg[t])},
      {L"显示名称", yesNo(m_viewnamtxtflg[t]), L"显示代码圆圈", yesNo(m_viewcirflg)},
      {L"显示指标连线", yesNo(m_viewlinklnflg), L"显示公共设施", yesNo(m_viewshareflg[t])},
      {L"颜色", rgb(m_trueColor[t]), L"设施插入点", point(m_sharept)},
      {L"线条宽度", real3(m_lineWidth), L"", CString()},
  };
  for (const Row& row : rows)
    M_PrintList(CString(row.leftLabel), row.leftValue, CString(row.rightLabel), row.rightValue);
  acutPrintf(L"\n");
}
