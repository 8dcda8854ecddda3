// The landscape axis lines: the straight lines of an entity as the paths of one polyline.
#pragma once

#include "gisexport/planning/classes/kind_target.h"
#include "host/db/entity.h"
#include "host/gis/gis_types.h"

namespace gisexport::planning {

// Adds the line pieces of the entity's explode as paths, searching polyline pieces the same way;
// arcs and other pieces are left out. 1 when a path was added.
int CollectLinePaths(const AcDbEntity* entity, GisGeometry& polyline);
// One polyline feature per entity, also without any path; 0 when the entity does not explode.
int OutAxisLine(const KindTarget& target, AcDbObjectId entity);

}  // namespace gisexport::planning
