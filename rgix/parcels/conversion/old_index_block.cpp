#include "rgix/parcels/conversion/old_index_block.h"

#include <cwchar>
#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/land_values_record.h"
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
  const auto number = [&](plandb::LandCodeColumn column) {
    return row >= 0 ? tables.codes.number(row, column) : 0;
  };
  plandb::LandValues v = plandb::readLandValues(land);
  v.landIndex = t[0];
  v.landCode = code;
  v.landName = row >= 0 ? tables.codes.text(row, plandb::kNameColumn) : t[2];
  v.unitName = t[28];
  v.unitType = t[29];
  v.unitSize = t[30];
  v.remark = t[31];
  v.plex1 = converted(tables, t[21], convertCodes);
  v.plex2 = converted(tables, t[22], convertCodes);
  v.maxHeight = static_cast<int>(whole(t[6]));
  v.caseRate = real(t[3]);
  v.buldRate = real(t[4]);
  v.greenRate = real(t[5]);
  v.perBike = real(t[24]);
  v.perCar = real(t[25]);
  v.perHome = real(t[26]);
  v.perPeop = 3.5;
  v.backDistE = real(t[15]);
  v.backDistS = real(t[16]);
  v.backDistW = real(t[17]);
  v.backDistN = real(t[18]);
  v.mainWayN = t[12].Find(L'N') >= 0;
  v.mainWayS = t[12].Find(L'S') >= 0;
  v.mainWayE = t[12].Find(L'E') >= 0;
  v.mainWayW = t[12].Find(L'W') >= 0;
  v.htchPatnm = row >= 0 ? tables.codes.text(row, plandb::kPatternColumn) : CString();
  if (v.htchPatnm.IsEmpty()) v.htchPatnm = L"NET";
  v.patScale = number(plandb::kPatternScaleColumn);
  if (v.patScale < 5 * tables.textHeight) v.patScale = 5 * tables.textHeight;
  v.patAngle = number(plandb::kPatternAngleColumn);
  v.waterParm = number(plandb::kWaterIndexColumn);
  v.powerParm = number(plandb::kPowerIndexColumn);
  v.telecParm = number(plandb::kTelecomIndexColumn);
  plandb::writeLandValues(land, v);
}

}  // namespace rgix
