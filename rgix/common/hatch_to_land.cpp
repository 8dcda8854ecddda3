// Hatches into parcels: the values gathered from xdata or from the code row, then the parcel.
#include "rgix/common/hatch_to_land.h"

#include <cwchar>
#include <memory>
#include <variant>
#include <vector>

#include "plandb/entities/land/land.h"
#include "plandb/entities/land/land_values_record.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/utilities.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/land_numbers.h"
#include "rgix/common/parcel_outlines.h"

namespace rgix {
namespace {

// What a parcel is made with, at the values it has when no source gives one: its values record
// and the facilities.
struct ParcelValues : plandb::LandValues {
  ParcelValues() {
    perPeop = 3.5;
    zaxesScale = 5.0;
  }
  AcDbObjectIdArray shareIds;
};

// Positions of the parcel's value names that the conversion reads beside the record's own.
enum ValueName {
  kFacilitiesName = 12,
  kRoadAreaName = 16,  // the road area's value text, which shows the total's
  kEntrancesName = 29,
  kRegionName = 36,
  kCodeName = 65,
  kMinimumNames = 67,
};

// A value and the column of the code row that gives it.
struct CodeColumn {
  int index;
  plandb::LandValueMember member;
};

using V = plandb::LandValues;

// Defaults of an old hatch from its code's row.
constexpr CodeColumn kFromCodeRow[] = {
    {plandb::kNameColumn, &V::landName},
    {plandb::kPatternColumn, &V::htchPatnm},
    {plandb::kPatternScaleColumn, &V::patScale},
    {plandb::kPatternAngleColumn, &V::patAngle},
    {plandb::kPlotRatioColumn, &V::caseRate},
    {plandb::kDensityColumn, &V::buldRate},
    {plandb::kGreenRatioColumn, &V::greenRate},
    {plandb::kHeightLimitColumn, &V::maxHeight},
    {plandb::kBicyclesColumn, &V::perBike},
    {plandb::kCarsColumn, &V::perCar},
    {plandb::kAreaPerHouseholdColumn, &V::perHome},
    {plandb::kPersonsPerHouseholdColumn, &V::perPeop},
    {plandb::kWaterIndexColumn, &V::waterParm},
    {plandb::kPowerIndexColumn, &V::powerParm},
    {plandb::kTelecomIndexColumn, &V::telecParm},
};

// Each value is read only when the hatch carries xdata of its name.
void readXdata(const AcDbHatch* hatch, const CStringArray& names, ParcelValues& values) {
  CString text;
  for (const plandb::NamedLandValue& value : plandb::namedLandValues())
    if (M_GetXdata(hatch, value.name, text)) plandb::setLandValue(values, value.member, text);
  if (M_GetXdata(hatch, names[kRoadAreaName], text))
    plandb::setLandValue(values, &V::roadArea, text);
  if (M_GetXdata(hatch, names[kFacilitiesName], text)) M_GetShareBlockIds(text, values.shareIds);
  if (M_GetXdata(hatch, names[kEntrancesName], text)) {
    values.mainWayN = text.Find(L'N') >= 0;
    values.mainWayS = text.Find(L'S') >= 0;
    values.mainWayE = text.Find(L'E') >= 0;
    values.mainWayW = text.Find(L'W') >= 0;
  }
  CString region;  // an absent value reads as empty, region 0
  M_GetXdata(hatch, names[kRegionName], region);
  values.regionType = region.Find(L"重点地区") >= 0 ? 1 : region.Find(L"发展预留区") >= 0 ? 2 : 0;
}

// The code of an old hatch from its layer's standard key "YD-<code>"; false for any other layer.
bool codeFromLayer(const AcDbHatch* hatch, CString& code) {
  const CString key = M_GetOldLayerText(M_GetEntLayer(hatch));
  if (key.GetLength() < 3 || key.Left(3).CompareNoCase(L"YD-") != 0) return false;
  code = key.Mid(3);
  return true;
}

void readCodeRow(const plandb::LandCodeTable& codes, int row, ParcelValues& values) {
  for (const CodeColumn& column : kFromCodeRow)
    plandb::setLandValue(values, column.member, codes.text(row, column.index));
}

// The values, the facilities and the display settings; the ten display flags are those of theme 0.
void setFields(AcdbPxaLand& land, const ParcelValues& v, AcDbObjectId textStyleId,
               double textHeight, double lineWidth, const AcDbObjectIdArray& blocks,
               const AcArray<Adesk::UInt8>& flags) {
  plandb::writeLandValues(land, v);
  land.setShareIds(v.shareIds);
  setParcelDisplay(land, textStyleId, textHeight, lineWidth, blocks, flags);
}

// Makes the parcel of the values with its holes and appends it to the current space: 1 when
// appended. A pattern scale below 5 text heights is raised to it; an empty pattern name draws
// "NET".
int appendParcel(const AcGePoint2dArray& outline, const AcGeDoubleArray& bulges,
                 const std::vector<plandb::Loop2d>& holes, ParcelValues values,
                 AcDbObjectId textStyleId, double textHeight, double lineWidth,
                 const AcDbObjectIdArray& blocks, const AcArray<Adesk::UInt8>& flags) {
  if (5 * textHeight > values.patScale) values.patScale = 5 * textHeight;
  if (values.htchPatnm.IsEmpty()) values.htchPatnm = L"NET";
  auto land = std::make_unique<AcdbPxaLand>();
  land->setOutpts(outline, bulges);
  M_AddLandHoles(*land, holes);
  setFields(*land, values, textStyleId, textHeight, lineWidth, blocks, flags);
  land->M_UpdateMinMaxPt();
  land->M_CalBasePt();
  if (!M_Append(land.get())) return 0;
  land.release()->close();
  return 1;
}

// The names of a parcel's value texts, which are also the application names of its xdata.
const CStringArray& valueNames() {
  static const CStringArray names = [] {
    CStringArray all, texts, units;
    CUIntArray sums, types;
    AcdbPxaLand().M_GetValuTxts(2, all, texts, units, sums, types);
    return all;
  }();
  return names;
}

}  // namespace

void setParcelDisplay(AcdbPxaLand& land, AcDbObjectId textStyleId, double textHeight,
                      double lineWidth, const AcDbObjectIdArray& blocks,
                      const AcArray<Adesk::UInt8>& flags) {
  land.setTextHeight(textHeight);
  land.setLineWidth(lineWidth);
  land.setTextStyId(textStyleId);
  land.setRgixBlockId(blocks[0]);
  land.setWaterBlkId(blocks[1]);
  land.setPowerBlkId(blocks[2]);
  land.setTelecBlkId(blocks[3]);
  land.setGasBlockId(blocks[4]);
  land.setBlockScale(textHeight);
  land.setOldflg(0);
  land.setViewnamtxtflg(0, flags[0]);
  land.setViewsolidflg(0, flags[1]);
  land.setViewpatflg(flags[2]);
  land.setViewoutlineflg(0, flags[3]);
  land.setViewshareflg(0, flags[4]);
  land.setViewrgixflg(0, flags[5]);
  land.setViewlinklnflg(flags[6]);
  land.setViewcodflg(0, flags[7]);
  land.setViewcirflg(flags[8]);
  land.setViewholeflg(flags[9]);
}

int M_OldCodeToNew(const CStringArray& map, CString& code) {
  for (int row = 0; 3 * row + 2 < map.GetSize(); ++row) {
    if (map[3 * row].CompareNoCase(code) != 0) continue;
    code = map[3 * row + 2];
    return 1;
  }
  return 0;
}

int M_GetShareBlockIds(const CString& names, AcDbObjectIdArray& ids) {
  CStringArray fields;
  M_GetFromReadLine(names, L';', fields);
  std::vector<CString> named;
  for (const CString& name : fields)
    if (!name.IsEmpty()) named.push_back(name);
  ids = symbolBlocks(named);
  return ids.isEmpty() ? 0 : 1;
}

HatchConversion::HatchConversion(AcDbObjectId textStyleId, double textHeight,
                                 const AcDbObjectIdArray& indexBlockIds,
                                 const plandb::LandCodeTable& codes, const CStringArray& oldNewMap,
                                 int keepOldCodes)
    : textStyleId_(textStyleId),
      textHeight_(textHeight),
      indexBlockIds_(indexBlockIds),
      codes_(codes),
      oldNewMap_(oldNewMap),
      keepOldCodes_(keepOldCodes) {
  M_ReadLandView(flags_, lineWidth_);
}

int HatchConversion::convert(AcDbHatch* hatch, int position, CString* why) const {
  auto refuse = [&](const CString& reason) {
    if (why) *why = reason;
    return 0;
  };
  const CStringArray& names = valueNames();
  if (names.GetSize() < kMinimumNames || indexBlockIds_.length() != 5)
    return refuse(L"the parcel's values or index blocks are not to be had");
  plandb::Loop2d outline;
  std::vector<plandb::Loop2d> islands;
  if (!M_GetHatchRegion(hatch, outline, islands)) return refuse(L"the hatch has no outer loop");

  ParcelValues values;
  if (M_GetXdata(hatch, names[kCodeName], values.landCode)) {
    readXdata(hatch, names, values);
  } else {
    if (codes_.rows() == 0) return refuse(L"the code table LandCode.dat has no row");
    if (!codeFromLayer(hatch, values.landCode))
      return refuse(L"its layer " + M_GetEntLayer(hatch) +
                    L" is no land-use layer (of a key YD- and a code) and it carries no parcel "
                    L"values");
    if (keepOldCodes_ == 0) M_OldCodeToNew(oldNewMap_, values.landCode);
    values.landIndex = M_NextLandNo(kFirstLandNo, position);
    if (const int row = codes_.find(values.landCode); row >= 0) readCodeRow(codes_, row, values);
  }
  if (appendParcel(outline.points, outline.bulges, islands, values, textStyleId_, textHeight_,
                   lineWidth_, indexBlockIds_, flags_))
    return 1;
  return refuse(L"the parcel cannot be added to the drawing");
}

int M_MakeCodeRowLand(const AcGePoint2dArray& outline, const AcGeDoubleArray& bulges,
                      const CString& number, const plandb::LandCodeTable& codes, int row,
                      AcDbObjectId textStyleId, double textHeight,
                      const AcDbObjectIdArray& indexBlockIds, const AcArray<Adesk::UInt8>& flags,
                      double lineWidth) {
  if (row < 0 || row >= codes.rows() || indexBlockIds.length() != 5) return 0;
  ParcelValues values;
  values.landIndex = number;
  values.landCode = codes.text(row, plandb::kCodeColumn);
  readCodeRow(codes, row, values);
  return appendParcel(outline, bulges, {}, values, textStyleId, textHeight, lineWidth,
                      indexBlockIds, flags);
}

int M_HatchToLand(AcDbHatch* hatch, AcDbObjectId textStyleId, double textHeight,
                  const AcDbObjectIdArray& indexBlockIds, const plandb::LandCodeTable& codes,
                  const CStringArray& oldNewMap, int position, int keepOldCodes) {
  return HatchConversion(textStyleId, textHeight, indexBlockIds, codes, oldNewMap, keepOldCodes)
      .convert(hatch, position);
}

}  // namespace rgix
