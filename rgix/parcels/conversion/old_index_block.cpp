#include "rgix/parcels/conversion/old_index_block.h"

#include <cwchar>
#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/attribute_captions.h"
#include "rgix/common/hatch_to_land.h"

namespace rgix {
namespace {

// The fields known by two names.
constexpr const wchar_t* kOtherNames[][2] = {
    {L"地块编码", L"地块编号"}, {L"用地性质", L"用地代码"}, {L"性质名称", L"用地名称"},
    {L"出入口", L"主出入口"},   {L"单位类型", L"单位类别"},
};

double real(const CString& text) { return std::wcstod(text.GetString(), nullptr); }
long whole(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

CString converted(const OldIndexTables& tables, CString code, bool convert) {
  if (convert) M_OldCodeToNew(tables.codeMap, code);
  return code;
}

}  // namespace

bool tagMatchesCaption(const CString& tag, const CString& caption) {
  if (tag == caption) return true;
  for (const auto& names : kOtherNames)
    if ((caption == names[0] && tag == names[1]) || (caption == names[1] && tag == names[0]))
      return true;
  return false;
}

CStringArray readOldIndexTexts(const AcDbBlockReference* block) {
  CStringArray texts;
  texts.SetSize(kOldIndexTexts);
  const std::vector<CString>& captions = attributeCaptions();
  std::unique_ptr<AcDbObjectIterator> it(block->attributeIterator());
  for (; it && !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
    if (!attribute) continue;
    const CString tag = M_GetEntAttStr(attribute.get());
    for (int i = 0; i < kOldIndexTexts && i < int(captions.size()); ++i)
      if (tagMatchesCaption(tag, captions[i])) texts[i] = M_GetEntTextStr(attribute.get());
  }
  return texts;
}

void setOldIndexValues(AcdbPxaLand& land, const CStringArray& t, const OldIndexTables& tables,
                       bool convertCodes) {
  const CString code = converted(tables, t[1], convertCodes);
  const int row = tables.codes.find(code);
  CString pattern = row >= 0 ? tables.codes.text(row, plandb::kPatternColumn) : CString();
  double patternScale = row >= 0 ? tables.codes.number(row, plandb::kPatternScaleColumn) : 0;
  if (pattern.IsEmpty()) pattern = L"NET";
  if (patternScale < 5 * tables.textHeight) patternScale = 5 * tables.textHeight;
  land.setLandIndex(t[0]);
  land.setLandCode(code);
  land.setLandName(row >= 0 ? tables.codes.text(row, plandb::kNameColumn) : t[2]);
  land.setUnitName(t[28]);
  land.setUnitType(t[29]);
  land.setUnitSize(t[30]);
  land.setRemark(t[31]);
  land.setPlex1(converted(tables, t[21], convertCodes));
  land.setPlex2(converted(tables, t[22], convertCodes));
  land.setMaxHeight(static_cast<Adesk::UInt16>(whole(t[6])));
  land.setCaseRate(real(t[3]));
  land.setBuldRate(real(t[4]));
  land.setGreenRate(real(t[5]));
  land.setPerBike(real(t[24]));
  land.setPerCar(real(t[25]));
  land.setPerHome(real(t[26]));
  land.setPerPeop(3.5);
  land.setBackDistE(real(t[15]));
  land.setBackDistS(real(t[16]));
  land.setBackDistW(real(t[17]));
  land.setBackDistN(real(t[18]));
  land.setMainWayN(t[12].Find(L'N') >= 0);
  land.setMainWayS(t[12].Find(L'S') >= 0);
  land.setMainWayE(t[12].Find(L'E') >= 0);
  land.setMainWayW(t[12].Find(L'W') >= 0);
  land.setHtchPatnm(pattern);
  land.setPatScale(patternScale);
  land.setPatAngle(row >= 0 ? tables.codes.number(row, plandb::kPatternAngleColumn) : 0);
  land.setWaterParm(row >= 0 ? tables.codes.number(row, plandb::kWaterIndexColumn) : 0);
  land.setPowerParm(row >= 0 ? tables.codes.number(row, plandb::kPowerIndexColumn) : 0);
  land.setTelecParm(row >= 0 ? tables.codes.number(row, plandb::kTelecomIndexColumn) : 0);
}

}  // namespace rgix
