/*
 * Turns the attribute texts of an old block into parcel values in two steps. readOldIndexTexts
 * puts each text at the position of its caption, and setOldIndexValues picks the texts up by those
 * same positions. The caption order and the indexes used here must therefore change together.
 * Codes go through the old-to-new map first when that is asked for, and the code table is searched
 * with the result.
 */
#include "rgix/parcels/conversion/old_index_block.h"

#include <cwchar>

#include "host/db/blockreference.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/land_values_record.h"
#include "rgix/common/attribute_captions.h"
#include "rgix/common/hatch_to_land.h"
#include "rgix/common/index_attributes.h"

namespace rgix {
namespace {

// Takes the leading number, so "2.5倍" gives 2.5 and an empty text gives 0.
double real(const CString& text) { return std::wcstod(text.GetString(), nullptr); }
long whole(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

CString converted(const OldIndexTables& tables, CString code, bool convert) {
  if (convert) M_OldCodeToNew(tables.codeMap, code);
  return code;
}

}  // namespace

CStringArray readOldIndexTexts(const AcDbBlockReference* block) {
  const std::vector<CString>& captions = attributeCaptions();
  IndexAttributes attributes(
      std::vector<CString>(captions.begin(), captions.begin() + kOldIndexTexts));
  std::vector<CString> read;
  attributes.read(*block, read);
  CStringArray texts;
  for (const CString& text : read) texts.Add(text);
  return texts;
}

void setOldIndexValues(AcdbPxaLand& land, const CStringArray& t, const OldIndexTables& tables,
                       bool convertCodes) {
  const CString code = converted(tables, t[1], convertCodes);
  const int row = tables.codes.find(code);
  const auto number = [&](plandb::LandCodeColumn column) {
    return row >= 0 ? tables.codes.number(row, column) : 0;
  };
  // Starts from the parcel's present values, so a field not set below keeps its value when all are
  // written back.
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
  // Base 10 parsing stops at the decimal point, so "36.9" gives 36.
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
  // The search is case-sensitive: "N,E,s" opens north and east but not south.
  v.mainWayN = t[12].Find(L'N') >= 0;
  v.mainWayS = t[12].Find(L'S') >= 0;
  v.mainWayE = t[12].Find(L'E') >= 0;
  v.mainWayW = t[12].Find(L'W') >= 0;
  v.htchPatnm = row >= 0 ? tables.codes.text(row, plandb::kPatternColumn) : CString();
  if (v.htchPatnm.IsEmpty()) v.htchPatnm = L"NET";
  v.patScale = number(plandb::kPatternScaleColumn);
  // With a text height of 3.5 the least scale is 17.5, so a table value of 2 is raised to it, as
  // is the 0 of a code without a row.
  if (v.patScale < 5 * tables.textHeight) v.patScale = 5 * tables.textHeight;
  v.patAngle = number(plandb::kPatternAngleColumn);
  v.waterParm = number(plandb::kWaterIndexColumn);
  v.powerParm = number(plandb::kPowerIndexColumn);
  v.telecParm = number(plandb::kTelecomIndexColumn);
  plandb::writeLandValues(land, v);
}

}  // namespace rgix
