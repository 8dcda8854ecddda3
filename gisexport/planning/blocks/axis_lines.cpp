/*
 * Gathers the straight lines of an exploded entity into one polyline, a two-point path for each
 * line. Both public functions share the recursive collectAxisPieces and differ in how they read
 * its result.
 */
#include "gisexport/planning/blocks/axis_lines.h"

#include "gisexport/planning/classes/explode_pieces.h"
#include "gisexport/planning/classes/kind_feature.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"

namespace gisexport::planning {
namespace {

// The paths added from the entity's pieces; -1 when the entity does not explode.
int collectAxisPieces(const AcDbEntity* entity, GisGeometry& polyline) {
  ExplodePieces pieces(entity);
  // Kept apart from 0, which means the entity exploded but held no lines.
  if (!pieces.ok()) return -1;
  int added = 0;
  for (int i = 0; i < pieces.count(); ++i) {
    if (const auto* line = AcDbLine::cast(pieces.at(i))) {
      polyline.parts.push_back({FeaturePoint(line->startPoint()), FeaturePoint(line->endPoint())});
      added = 1;
    } else if (AcDbPolyline::cast(pieces.at(i)) && collectAxisPieces(pieces.at(i), polyline) > 0) {
      // A nested polyline that does not explode returns -1 and fails the test above, so the paths
      // already gathered stand.
      added = 1;
    }
  }
  return added;
}

}  // namespace

int CollectLinePaths(const AcDbEntity* entity, GisGeometry& polyline) {
  return collectAxisPieces(entity, polyline) > 0 ? 1 : 0;
}

int OutAxisLine(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbEntity> axis(entity, AcDb::kForRead);
  if (!axis) return 0;
  GisGeometry polyline{esriGeometryPolyline, {}};
  if (collectAxisPieces(axis.get(), polyline) < 0) return 0;
  return InsertKindFeature(target, axis.get(), std::move(polyline));
}

}  // namespace gisexport::planning
