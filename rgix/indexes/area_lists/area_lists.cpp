#include "rgix/indexes/area_lists/area_lists.h"

#include "host/db/opened.h"
#include "plandb/entities/land/land.h"

namespace rgix {
namespace {

// Adds the amounts of every parcel that opens, split by its mix ratio.
template <class Amounts>
CodeSums sumByCode(const AcDbObjectIdArray& lands, Amounts amounts) {
  CodeSums sums;
  for (AcDbObjectId id : lands) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) continue;
    CString code, second;
    double ratio = 0, a = 0, b = 0;
    land->landCode(code);
    land->secondCode(second);
    land->landScale(ratio);
    amounts(*land.get(), a, b);
    if (ratio > 0 && ratio < 1) {
      sums.add(code, a * (1 - ratio), b * (1 - ratio));
      sums.add(second, a * ratio, b * ratio);
    } else {
      sums.add(code, a, b);
    }
  }
  return sums;
}

CString format2f(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

}  // namespace

void CodeSums::add(const CString& code, double first, double second) {
  for (Entry& e : entries_)
    if (e.code.CompareNoCase(code) == 0) {
      e.sums[0] += first;
      e.sums[1] += second;
      return;
    }
  entries_.push_back({code, {first, second}});
}

CodeSums M_SumLandAreas(const AcDbObjectIdArray& lands) {
  return sumByCode(lands, [](const AcdbPxaLand& l, double& gross, double& net) {
    l.totalArea(gross);
    l.landArea(net);
  });
}

CodeSums M_SumBuildingAreas(const AcDbObjectIdArray& lands) {
  return sumByCode(lands, [](const AcdbPxaLand& l, double& floor, double&) { l.budArea(floor); });
}

CString M_LandAreaText(const CodeSums& sums) {
  CString text = L"\n用地代号:  总面积(平米)  用地面积(平米)";
  double gross = 0, net = 0;
  for (const CodeSums::Entry& e : sums.entries()) {
    text.AppendFormat(L"\n%s: %.3f  %.3f", e.code.GetString(), e.sums[0], e.sums[1]);
    gross += e.sums[0];
    net += e.sums[1];
  }
  text.AppendFormat(L"\n总计: %.3f  %.3f", gross, net);
  return text;
}

CString M_BuildingAreaText(const CodeSums& sums) {
  CString text = L"\n用地代号:  总建筑面积(平米)";
  double floor = 0;
  for (const CodeSums::Entry& e : sums.entries()) {
    text.AppendFormat(L"\n%s: %.3f", e.code.GetString(), e.sums[0]);
    floor += e.sums[0];
  }
  text.AppendFormat(L"\n总计: %.3f", floor);
  return text;
}

void M_CollectUnitTable(const AcDbObjectIdArray& lands, CStringArray& heads, CStringArray& cells) {
  for (const wchar_t* head :
       {L"序号", L"单位名称", L"用地性质", L"面积（公顷）", L"所在地块编号", L"控制依据", L"备注"})
    heads.Add(head);
  int number = 0;
  double total = 0;
  for (AcDbObjectId id : lands) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    int current = 0;
    if (!land || land->oldflg(current) != Acad::eOk || current == 0) continue;
    CString unit, code, landNo, control, remark, count;
    double gross = 0;
    land->unitName(unit);
    land->landCode(code);
    land->totalArea(gross);
    land->landIndex(landNo);
    land->contrlTxt(control);
    land->remark(remark);
    count.Format(L"%d", ++number);
    for (const CString& cell :
         {count, unit, code, format2f(gross * 0.0001), landNo, control, remark})
      cells.Add(cell);
    total += gross;
  }
  for (const CString& cell : {CString(L"总计"), CString(), CString(), format2f(total * 0.0001),
                              CString(), CString(), CString()})
    cells.Add(cell);
}

}  // namespace rgix
