// Selections of buildings: by the pre-selected set or a prompt, one building, the site-plan
// buildings, and the buildings inside a window polygon.
#pragma once

#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace building {

// The pre-selected buildings, else those the planner selects ("\n选择建筑对象:"): 1 when any id
// was appended.
int SelectBuildings(AcDbObjectIdArray& ids);
// One building picked with "\n选择建筑对象:": 1 and its id when exactly one was selected.
int SelectOneBuilding(AcDbObjectId& id);
// As SelectBuildings for the site-plan buildings ("\n选择修规建筑对象:").
int SelectSiteBuildings(AcDbObjectIdArray& ids);
// Block references the planner selects ("\n选择图块对象:"), no pre-selection taken: 1 when any id
// was appended.
int SelectBlockReferences(AcDbObjectIdArray& ids);
// The buildings entirely inside the polygon (a chain of points): 1 when any id was appended.
int SelectBuildingsInPolygon(const resbuf* polygon, AcDbObjectIdArray& ids);

}  // namespace building
