/*
 * Writes facility blocks and circular wells as point features. OutFacility has GetFacilityBlock
 * check the block's class and read its values, then writes them in a callback to
 * InsertKindFeature. OutWell needs no class and takes its point and size straight from the circle.
 */
#include "gisexport/planning/blocks/facility_blocks.h"

#include "gisexport/common/feature_fields.h"
#include "gisexport/planning/classes/kind_feature.h"
#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace gisexport::planning {
namespace {

// Pairs a "GXELType" text with the class number that GetFacilityClass returns for it.
struct FacilityClassRow {
  const wchar_t* value;
  int facilityClass;
};

constexpr FacilityClassRow kFacilityClasses[] = {
    {L"公共设施", 0}, {L"给排水设施", 1}, {L"电力设施", 2}, {L"电信设施", 3}, {L"燃气热力设施", 4},
};

// Block sizes are written as the X scale of a block drawn 3.5 units high.
constexpr double kFacilityBlockSize = 3.5;

CString facilityBlockName(const AcDbBlockReference* reference) {
  // The definition is open only while its name is read; if it does not open, the name stays empty
  // and the block is still written.
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  return block ? M_GetTableName(block.get()) : CString();
}

}  // namespace

int GetFacilityClass(const AcDbEntity* entity) {
  CString value;
  // Missing data gives the same 0 as the first row, so an unmarked block counts as class 0.
  if (!M_GetXdata(entity, L"GXELType", value)) return 0;
  for (const FacilityClassRow& row : kFacilityClasses)
    if (value.CompareNoCase(row.value) == 0) return row.facilityClass;
  return 0;
}

int GetFacilityBlock(const AcDbEntity* entity, int classAsked, FacilityBlock& block) {
  const auto* reference = AcDbBlockReference::cast(entity);
  // A block marked 电力设施 has class 2 and is refused when class 0 is asked. `block` is left
  // untouched on this path.
  if (!reference || GetFacilityClass(reference) != classAsked) return 0;
  block.name = facilityBlockName(reference);
  // Only the X factor is used: a block inserted at X scale 2 gives 2 × 3.5 = 7.
  block.scale = reference->scaleFactors().sx * kFacilityBlockSize;
  block.rotation = reference->rotation();
  block.position = reference->position();
  return 1;
}

int OutFacility(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  FacilityBlock block;
  if (!opened || !GetFacilityBlock(opened.get(), kFacilityClassAsked, block)) return 0;
  // The nested braces make one part that holds one point.
  GisGeometry point{esriGeometryPoint, {{FeaturePoint(block.position)}}};
  return InsertKindFeature(target, opened.get(), std::move(point),
                           [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                             SetTextField(fields, buffer, L"GXName", block.name);
                             SetDoubleField(fields, buffer, L"BlkScale", block.scale);
                             // The rotation is kept in radians until here; a quarter turn, about
                             // 1.5708, is written as 90.
                             SetDoubleField(fields, buffer, L"BlkAng",
                                            block.rotation * kDegreesPerRadian);
                           });
}

int OutWell(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  const auto* circle = AcDbCircle::cast(opened.get());
  // One test covers an entity that did not open and one that is not a circle.
  if (!circle) return 0;
  GisGeometry point{esriGeometryPoint, {{FeaturePoint(circle->center())}}};
  return InsertKindFeature(target, circle, std::move(point),
                           [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                             // The raw radius, without the 3.5 factor that block sizes get.
                             SetDoubleField(fields, buffer, L"BlkScale", circle->radius());
                           });
}

}  // namespace gisexport::planning
