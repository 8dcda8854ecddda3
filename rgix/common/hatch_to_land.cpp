// Hatches into parcels: the values gathered from xdata or from the code row, then the parcel.
#include "rgix/common/hatch_to_land.h"

#include <cwchar>
#include <memory>
#include <variant>
#include <vector>

#include "plandb/entities/land/land.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/utilities.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/parcel_outlines.h"

namespace rgix {
namespace {

// What a parcel is made with, at the values it has when no source gives one.
struct ParcelValues {
  CString number, code, secondCode, landType, landName, unitName, unitType, unitSize, controlNotes,
      stationNumber, remark, plex1, plex2, pattern;
  double mixRatio = 0, roadArea = 0, greenArea = 0, elevation = 0, rangeParm = 0, priceParm = 0,
         trafficIndex = 0, gasIndex = 0, plotRatio = 0, density = 0, greenRatio = 0,
         bicycleIndex = 0, carIndex = 0, areaPerHousehold = 0, setbackE = 0, setbackN = 0,
         setbackS = 0, setbackW = 0, waterIndex = 0, powerIndex = 0, telecomIndex = 0,
         patternScale = 0, patternAngle = 0;
  double personsPerHousehold = 3.5, powerScale = 1.0, verticalScale = 5.0;
  int heightLimit = 0, minHeight = 0, grade = 0, theme = 0, regionType = 0;
  int entranceE = 0, entranceN = 0, entranceS = 0, entranceW = 0;
  AcDbObjectIdArray shareIds;
};

using V = ParcelValues;
// A value taken from a text: as it stands, as a real, or as a whole number.
using Member = std::variant<CString V::*, double V::*, int V::*>;

void assign(ParcelValues& values, const Member& member, const CString& text) {
  if (auto* s = std::get_if<CString V::*>(&member)) values.*(*s) = text;
  if (auto* d = std::get_if<double V::*>(&member))
    values.*(*d) = std::wcstod(text.GetString(), nullptr);
  if (auto* i = std::get_if<int V::*>(&member))
    values.*(*i) = static_cast<int>(std::wcstod(text.GetString(), nullptr));
}

// One value and where it comes from: a position in the parcel's value names (xdata) or a column
// of the code row.
struct Source {
  int index;
  Member member;
};

// Positions of the parcel's value names that the conversion reads.
enum ValueName {
  kNumberName = 0,
  kFacilitiesName = 12,
  kEntrancesName = 29,
  kRegionName = 36,
  kCodeName = 65,
  kMinimumNames = 67,
};

// Values read from xdata, each only when the hatch carries that application.
constexpr Source kFromXdata[] = {
    {0, &V::number},
    {2, &V::landName},
    {3, &V::landType},
    {4, &V::mixRatio},
    {5, &V::unitName},
    {6, &V::unitType},
    {7, &V::unitSize},
    {8, &V::plex1},
    {9, &V::plex2},
    {13, &V::elevation},
    {16, &V::roadArea},
    {17, &V::greenArea},
    {24, &V::plotRatio},
    {25, &V::density},
    {26, &V::greenRatio},
    {27, &V::heightLimit},
    {28, &V::minHeight},
    {30, &V::setbackE},
    {31, &V::setbackS},
    {32, &V::setbackW},
    {33, &V::setbackN},
    {34, &V::rangeParm},
    {35, &V::grade},
    {37, &V::controlNotes},
    {39, &V::stationNumber},
    {45, &V::priceParm},
    {46, &V::remark},
    {47, &V::waterIndex},
    {48, &V::powerIndex},
    {49, &V::powerScale},
    {50, &V::telecomIndex},
    {51, &V::bicycleIndex},
    {52, &V::carIndex},
    {53, &V::areaPerHousehold},
    {54, &V::personsPerHousehold},
    {56, &V::gasIndex},
    {58, &V::trafficIndex},
    {66, &V::secondCode},
    {67, &V::theme},
};

// Defaults of an old hatch from its code's row.
constexpr Source kFromCodeRow[] = {
    {plandb::kNameColumn, &V::landName},
    {plandb::kPatternColumn, &V::pattern},
    {plandb::kPatternScaleColumn, &V::patternScale},
    {plandb::kPatternAngleColumn, &V::patternAngle},
    {plandb::kPlotRatioColumn, &V::plotRatio},
    {plandb::kDensityColumn, &V::density},
    {plandb::kGreenRatioColumn, &V::greenRatio},
    {plandb::kHeightLimitColumn, &V::heightLimit},
    {plandb::kBicyclesColumn, &V::bicycleIndex},
    {plandb::kCarsColumn, &V::carIndex},
    {plandb::kAreaPerHouseholdColumn, &V::areaPerHousehold},
    {plandb::kPersonsPerHouseholdColumn, &V::personsPerHousehold},
    {plandb::kWaterIndexColumn, &V::waterIndex},
    {plandb::kPowerIndexColumn, &V::powerIndex},
    {plandb::kTelecomIndexColumn, &V::telecomIndex},
};

void readXdata(const AcDbHatch* hatch, const CStringArray& names, ParcelValues& values) {
  CString text;
  for (const Source& source : kFromXdata)
    if (M_GetXdata(hatch, names[source.index], text)) assign(values, source.member, text);
  if (M_GetXdata(hatch, names[kFacilitiesName], text)) M_GetShareBlockIds(text, values.shareIds);
  if (M_GetXdata(hatch, names[kEntrancesName], text)) {
    values.entranceN = text.Find(L'N') >= 0;
    values.entranceS = text.Find(L'S') >= 0;
    values.entranceE = text.Find(L'E') >= 0;
    values.entranceW = text.Find(L'W') >= 0;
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
  for (const Source& source : kFromCodeRow)
    assign(values, source.member, codes.text(row, source.index));
}

// The parcel's fields in their order; the ten display flags are those of theme 0.
void setFields(AcdbPxaLand& land, const ParcelValues& v, AcDbObjectId textStyleId,
               double textHeight, double lineWidth, const AcDbObjectIdArray& blocks,
               const AcArray<Adesk::UInt8>& flags) {
  land.setLandIndex(v.number);
  land.setLandCode(v.code);
  land.setSecondCode(v.secondCode);
  land.setLandType(v.landType);
  land.setLandScale(v.mixRatio);
  land.setRoadArea(v.roadArea);
  land.setGreenArea(v.greenArea);
  land.setLandElev(v.elevation);
  land.setServerRad(v.rangeParm);
  land.setPrice(v.priceParm);
  land.setPowerScale(v.powerScale);
  land.setTrafficParm(v.trafficIndex);
  land.setGasfireParm(v.gasIndex);
  land.setLandName(v.landName);
  land.setUnitName(v.unitName);
  land.setUnitType(v.unitType);
  land.setUnitSize(v.unitSize);
  land.setContrlTxt(v.controlNotes);
  land.setPowerCode(v.stationNumber);
  land.setRegionType(static_cast<Adesk::UInt16>(v.regionType));
  land.setRemark(v.remark);
  land.setPlex1(v.plex1);
  land.setPlex2(v.plex2);
  land.setMaxHeight(static_cast<Adesk::UInt16>(v.heightLimit));
  land.setMinHeight(static_cast<Adesk::UInt16>(v.minHeight));
  land.setClassValue(static_cast<Adesk::UInt16>(v.grade));
  land.setCaseRate(v.plotRatio);
  land.setBuldRate(v.density);
  land.setGreenRate(v.greenRatio);
  land.setPerBike(v.bicycleIndex);
  land.setPerCar(v.carIndex);
  land.setPerHome(v.areaPerHousehold);
  land.setPerPeop(v.personsPerHousehold);
  land.setBackDistE(v.setbackE);
  land.setBackDistN(v.setbackN);
  land.setBackDistS(v.setbackS);
  land.setBackDistW(v.setbackW);
  land.setMainWayE(v.entranceE);
  land.setMainWayN(v.entranceN);
  land.setMainWayS(v.entranceS);
  land.setMainWayW(v.entranceW);
  land.setShareIds(v.shareIds);
  setParcelDisplay(land, textStyleId, textHeight, lineWidth, blocks, flags);
  land.setHtchPatnm(v.pattern);
  land.setViewType(static_cast<Adesk::UInt16>(v.theme));
  land.setPatScale(v.patternScale);
  land.setPatAngle(v.patternAngle);
  land.setZaxesScale(v.verticalScale);
  land.setWaterParm(v.waterIndex);
  land.setPowerParm(v.powerIndex);
  land.setTelecParm(v.telecomIndex);
}

// Makes the parcel of the values and appends it to the current space: 1 when appended. A pattern
// scale below 5 text heights is raised to it; an empty pattern name draws "NET".
int appendParcel(const AcGePoint2dArray& outline, const AcGeDoubleArray& bulges,
                 ParcelValues values, AcDbObjectId textStyleId, double textHeight, double lineWidth,
                 const AcDbObjectIdArray& blocks, const AcArray<Adesk::UInt8>& flags) {
  if (5 * textHeight > values.patternScale) values.patternScale = 5 * textHeight;
  if (values.pattern.IsEmpty()) values.pattern = L"NET";
  auto land = std::make_unique<AcdbPxaLand>();
  land->setOutpts(outline, bulges);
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

int HatchConversion::convert(AcDbHatch* hatch, int position) const {
  const CStringArray& names = valueNames();
  if (names.GetSize() < kMinimumNames || indexBlockIds_.length() != 5) return 0;
  AcGePoint2dArray outline;
  AcGeDoubleArray bulges;
  if (!M_GetHatchOuterLoop(hatch, outline, bulges)) return 0;

  ParcelValues values;
  if (M_GetXdata(hatch, names[kCodeName], values.code)) {
    readXdata(hatch, names, values);
  } else {
    if (codes_.rows() == 0 || !codeFromLayer(hatch, values.code)) return 0;
    if (keepOldCodes_ == 0) M_OldCodeToNew(oldNewMap_, values.code);
    values.number.Format(L"A-%02d", position);
    if (const int row = codes_.find(values.code); row >= 0) readCodeRow(codes_, row, values);
  }
  return appendParcel(outline, bulges, values, textStyleId_, textHeight_, lineWidth_,
                      indexBlockIds_, flags_);
}

int M_MakeCodeRowLand(const AcGePoint2dArray& outline, const AcGeDoubleArray& bulges,
                      const CString& number, const plandb::LandCodeTable& codes, int row,
                      AcDbObjectId textStyleId, double textHeight,
                      const AcDbObjectIdArray& indexBlockIds, const AcArray<Adesk::UInt8>& flags,
                      double lineWidth) {
  if (row < 0 || row >= codes.rows() || indexBlockIds.length() != 5) return 0;
  ParcelValues values;
  values.number = number;
  values.code = codes.text(row, plandb::kCodeColumn);
  readCodeRow(codes, row, values);
  return appendParcel(outline, bulges, values, textStyleId, textHeight, lineWidth, indexBlockIds,
                      flags);
}

int M_HatchToLand(AcDbHatch* hatch, AcDbObjectId textStyleId, double textHeight,
                  const AcDbObjectIdArray& indexBlockIds, const plandb::LandCodeTable& codes,
                  const CStringArray& oldNewMap, int position, int keepOldCodes) {
  return HatchConversion(textStyleId, textHeight, indexBlockIds, codes, oldNewMap, keepOldCodes)
      .convert(hatch, position);
}

}  // namespace rgix
