// Selections of buildings: by the pre-selected set or a prompt, one building, the site-plan
// buildings, and the buildings inside a window polygon.
#pragma once

#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace building {

// The prompts the selections ask.
inline constexpr const wchar_t* kSelectBuildings = L"\n选择建筑对象:";
inline constexpr const wchar_t* kSelectSiteBuildings = L"\n选择修规建筑对象:";
inline constexpr const wchar_t* kSelectBlocks = L"\n选择图块对象:";

// The pre-selected buildings, else those the planner selects (kSelectBuildings): 1 when any id
// was appended.
int SelectBuildings(AcDbObjectIdArray& ids);
// One building picked with kSelectBuildings: 1 and its id when exactly one was selected.
int SelectOneBuilding(AcDbObjectId& id);
// As SelectBuildings for the site-plan buildings (kSelectSiteBuildings).
int SelectSiteBuildings(AcDbObjectIdArray& ids);
// Block references the planner selects (kSelectBlocks), no pre-selection taken: 1 when any id
// was appended.
int SelectBlockReferences(AcDbObjectIdArray& ids);
// The buildings entirely inside the polygon (a chain of points): 1 when any id was appended.
int SelectBuildingsInPolygon(const resbuf* polygon, AcDbObjectIdArray& ids);

}  // namespace building
