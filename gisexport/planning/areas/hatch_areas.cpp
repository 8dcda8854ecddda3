/*
 * Turns a hatch into one polygon feature. OutHatchArea filters the hatch, gets its boundary curves
 * from M_GetHatchBoundId and hands their ids to OutCurvePolygon, which reads each curve into a
 * ring and erases it before the feature is inserted. Land-use hatches also pass a callback that
 * writes the parcel values they carry.
 */
#include "gisexport/planning/areas/hatch_areas.h"

#include <vector>

#include "gisexport/common/ring_points.h"
#include "gisexport/planning/areas/parcel_areas.h"
#include "gisexport/planning/classes/kind_feature.h"
#include "host/db/curve.h"
#include "host/db/opened.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "plandb/helpers/layers.h"

namespace gisexport::planning {
namespace {

// A ring whose last point is farther than this from its first is closed by repeating it.
constexpr double kRingClosingGap = 0.001;

bool isLandUseHatch(const AcDbHatch* hatch) {
  const CString key = M_GetOldLayerText(M_GetEntLayer(hatch));
  return key.Left(3).CompareNoCase(L"YD-") == 0;
}

// The boundary's ring, empty when it cannot be sampled; the boundary is erased either way.
std::vector<GisPoint> takeBoundaryRing(AcDbObjectId boundary) {
  // Opened for write because the same opening that samples the curve also erases it below.
  Opened<AcDbEntity> entity(boundary, AcDb::kForWrite);
  if (!entity) return {};
  AcGePoint3dArray sampled, cleaned;
  if (const auto* curve = AcDbCurve::cast(entity.get()); curve && M_GetCurvePts(curve, sampled))
    CleanRingPoints(sampled, cleaned);
  entity->erase();
  const int n = cleaned.length();
  // A last point 0.5 from the first gets the first appended; one 0.0005 away stays as it is, and a
  // single point is not repeated.
  if (n > 1 && cleaned[n - 1].distanceTo(cleaned[0]) > kRingClosingGap) cleaned.append(cleaned[0]);
  std::vector<GisPoint> ring;
  ring.reserve(cleaned.length());
  for (int i = 0; i < cleaned.length(); ++i) ring.push_back(FeaturePoint(cleaned[i]));
  return ring;
}

}  // namespace

int OutCurvePolygon(const KindTarget& target, const AcDbHatch* hatch,
                    const AcArray<AcDbObjectId>& boundaries, const OwnFields& own) {
  GisGeometry polygon{esriGeometryPolygon, {}};
  for (int i = 0; i < boundaries.length(); ++i) {
    std::vector<GisPoint> ring = takeBoundaryRing(boundaries[i]);
    // A boundary that gave no points is skipped, so it leaves no empty part among the rings.
    if (!ring.empty()) polygon.parts.push_back(std::move(ring));
  }
  return InsertKindFeature(target, hatch, std::move(polygon), own);
}

int OutHatchArea(const KindTarget& target, AcDbObjectId entity, bool landUse) {
  Opened<AcDbEntity> opened(entity, AcDb::kForRead);
  const auto* hatch = AcDbHatch::cast(opened.get());
  if (!hatch) return 0;
  // The layer is tested before the claim, so a hatch on another layer does not use up a parcel's
  // claim.
  if (landUse && (!isLandUseHatch(hatch) || !ClaimLandUseHatch(target, hatch))) return 0;
  AcArray<AcDbObjectId> boundaries;
  AcArray<long> types;
  M_GetHatchBoundId(hatch, boundaries, types);
  if (boundaries.isEmpty()) return 0;
  if (!landUse) return OutCurvePolygon(target, hatch, boundaries);
  // A parcel's fill carries the values of the parcel's record.
  const NamedValues carried = CarriedParcelValues(hatch);
  return OutCurvePolygon(target, hatch, boundaries,
                         [&](const GisFields& fields, GisFeatureBuffer& buffer) {
                           // Without values SetParcelFields would still run through the caption
                           // fields with empty slots, over what the hatch itself supplied.
                           if (!carried.empty()) SetParcelFields(fields, buffer, carried);
                         });
}

}  // namespace gisexport::planning
