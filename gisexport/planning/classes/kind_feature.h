// The write sequence every area, text and mark writer shares: the shape, the entity's common
// attributes, the writer's own fields over them, the insert.
#pragma once

#include <functional>

#include "gisexport/planning/classes/kind_target.h"
#include "host/db/entity.h"
#include "host/ge/point3d.h"

namespace gisexport::planning {

// Text and block rotations are written in degrees.
inline constexpr double kDegreesPerRadian = 180 / 3.141592653589793;

// The writer's own fields, set by name over the common ones.
using OwnFields = std::function<void(const GisFields& fields, GisFeatureBuffer& buffer)>;

// A vertex of a feature's shape; a negative z is written 0.
GisPoint FeaturePoint(const AcGePoint3d& point);

// 1 when the feature of the shape was inserted; 0 when the class takes no shape of its type or
// refuses the feature. A point or polygon needs a part; a polyline without paths is written with
// no shape.
int InsertKindFeature(const KindTarget& target, const AcDbEntity* entity, GisGeometry shape,
                      const OwnFields& own = {});

}  // namespace gisexport::planning
