// A site-plan building's data copied into a new building.
#pragma once

#include "host/db/objectid.h"
#include "plandb/entities/building/building.h"

namespace building {

// Copies every list and value of `from` into `to` through their accessors, in the order in which
// the switches depend on each other; the layer by id, sub-entities included. The label's text
// style is not copied.
void CopySiteBuilding(const AcdbPxaxgBuild& from, AcDbPxaBuild& to);

// Replaces each site-plan building of `ids` by a building in the current space: the old entity is
// erased once the new one is appended; one that cannot be opened or appended stays. The count of
// buildings made.
int ConvertSiteBuildings(const AcDbObjectIdArray& ids);

}  // namespace building
