/*
 * Writes land parcels and street blocks as polygons and sorts parcels into current-state and
 * planned. OutParcelArea handles the system's own entities through outParcelEntity and passes the
 * rest to OutHatchArea, which comes back here for ClaimLandUseHatch and CarriedParcelValues. Both
 * routes claim a key of parcel number and code on the KindTarget and fill their fields through
 * SetParcelFields.
 */
#include "gisexport/planning/areas/parcel_areas.h"

#include <vector>

#include "gisexport/planning/areas/hatch_areas.h"
#include "gisexport/planning/blocks/index_blocks.h"
#include "gisexport/planning/classes/kind_feature.h"
#include "host/db/opened.h"
#include "plandb/helpers/xdata.h"

namespace gisexport::planning {
namespace {

// The fields of the parcel set that the record fills beside the index-block captions: the value
// name and the field.
struct RecordField {
  const wchar_t* value;
  const wchar_t* field;
};

constexpr RecordField kRecordFields[] = {
    {L"地块标高", L"PLOTLEV"},   {L"现状用地", L"ISACTU"}, {L"用电指标", L"ELEGUIDLN"},
    {L"用水指标", L"DISPWATER"}, {L"单位名称", L"RPNAME"}, {L"单位类别", L"RPTYPE"},
    {L"单位规模", L"RPSCALE"},   {L"等级参数", L"GRADE"},  {L"控制信息", L"CONTRLDEM"},
    {L"主导性质", L"LANDCODE"},
};

bool isCurrentState(const CString& mark) { return mark == kCurrentStateText; }

// The parcel kind a parcel of the current-state mark belongs to.
bool ofKind(const KindTarget& target, bool currentState) {
  // True for kind 1 with a marked parcel and for a different kind with an unmarked one.
  return currentState == (target.kindId == kCurrentParcelKind);
}

int outParcelEntity(const KindTarget& target, const AcDbEntity* entity) {
  // Tested before the claim, so a parcel of the other kind does not take up a key in this one.
  // Street blocks pass the next test without claiming.
  if (!ParcelOfKind(target.kindId, entity)) return 0;
  const NamedValues values = ParcelValues(entity);
  if (!IsStreetBlock(entity) && !target.ClaimParcel(ParcelKey(ValueNamed(values, kParcelNumberName),
                                                              ValueNamed(values, kParcelCodeName))))
    return 0;
  std::vector<AcGePoint3dArray> rings;
  if (!ParcelRings(entity, rings)) return 0;
  GisGeometry polygon{esriGeometryPolygon, {}};
  for (const AcGePoint3dArray& ring : rings) {
    std::vector<GisPoint> points;
    for (const AcGePoint3d& point : ring) points.push_back(FeaturePoint(point));
    polygon.parts.push_back(std::move(points));
  }
  return InsertKindFeature(target, entity, std::move(polygon),
                           [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                             SetParcelFields(fields, buffer, values);
                           });
}

}  // namespace

bool ParcelOfKind(int kindId, const AcDbEntity* entity) {
  if (!IsParcelEntity(entity)) return false;
  // Kinds other than 1 and 18 do not separate parcels by state.
  if (kindId != kCurrentParcelKind && kindId != kPlannedParcelKind) return true;
  // For kind 18 the right side is false, so only a parcel that is not current-state passes; for
  // kind 1 it is the reverse.
  return IsCurrentStateParcel(entity) == (kindId == kCurrentParcelKind);
}

int OutParcelArea(const KindTarget& target, AcDbObjectId entity) {
  {
    // The inner scope closes the entity before OutHatchArea opens it again by its id.
    Opened<AcDbEntity> opened(entity, AcDb::kForRead);
    if (opened && IsParcelEntity(opened.get())) return outParcelEntity(target, opened.get());
  }
  return OutHatchArea(target, entity, true);
}

bool ClaimLandUseHatch(const KindTarget& target, const AcDbHatch* hatch) {
  CString number, code, mark;
  // A hatch without a parcel number is accepted at once, with no claim and no look at the mark.
  if (!M_GetXdata(hatch, kParcelNumberName, number)) return true;
  M_GetXdata(hatch, kParcelCodeName, code);
  M_GetXdata(hatch, kCurrentStateName, mark);
  // The kind is compared first, so a hatch of the other kind returns false without claiming the
  // key.
  return ofKind(target, isCurrentState(mark)) && target.ClaimParcel(ParcelKey(number, code));
}

NamedValues CarriedParcelValues(const AcDbHatch* hatch) {
  NamedValues carried;
  // Skips the null alternates and adds an entry only for a name found on the hatch, so the list
  // stays empty when none is there.
  auto carry = [&](const wchar_t* name) {
    CString value;
    if (name && M_GetXdata(hatch, name, value)) carried.push_back({name, value});
  };
  for (const IndexCaption& caption : IndexCaptions()) {
    carry(caption.caption);
    carry(caption.alternate);
  }
  for (const RecordField& row : kRecordFields) carry(row.value);
  return carried;
}

void SetParcelFields(const GisFields& fields, GisFeatureBuffer& buffer, const NamedValues& values) {
  // The 0 goes to TextHgt, since a record has no text height to give.
  SetIndexFields(fields, buffer, IndexValuesOf(values), 0);
  // Only the names the record has, so that no row empties a field the captions filled.
  for (const RecordField& row : kRecordFields)
    if (const CString* value = FindValueNamed(values, row.value))
      SetIndexField(fields, buffer, row.field, *value);
}

}  // namespace gisexport::planning
