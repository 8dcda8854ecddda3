/*
 * Turns a finished shape into one stored feature: the shape is checked against the class, moved
 * into a fresh buffer, given its attributes and inserted through the kind's cursor.
 */
#include "gisexport/planning/classes/kind_feature.h"

#include <utility>

#include "gisexport/planning/attributes/planning_attributes.h"

namespace gisexport::planning {

GisPoint FeaturePoint(const AcGePoint3d& point) {
  return {point.x, point.y, point.z < 0 ? 0 : point.z};
}

int InsertKindFeature(const KindTarget& target, const AcDbEntity* entity, GisGeometry shape,
                      const OwnFields& own) {
  GisFeatureClass& featureClass = target.featureClass;
  if (featureClass.ShapeType() != shape.type) return 0;
  // Tested while `shape` still holds its parts, because the move below empties it.
  if (shape.parts.empty() && shape.type != esriGeometryPolyline) return 0;
  GisFeatureBuffer buffer = featureClass.CreateFeatureBuffer();
  // A polyline without paths is a feature of its own, stored without a shape.
  buffer.shape = shape.parts.empty() ? GisGeometry{} : std::move(shape);
  const GisFields& fields = featureClass.Fields();
  // The common values go in first, so a field that `own` also sets ends with the writer's value.
  SetCommonAttributes(target.kindId, entity, target.planningNumber, fields, buffer);
  if (own) own(fields, buffer);
  return target.cursor.InsertFeature(buffer) ? 1 : 0;
}

}  // namespace gisexport::planning
