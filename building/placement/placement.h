// Buildings placed on outlines: the outline cleaned and tested, the building made with the
// dialog's values and the file defaults, and the values taken from or given to buildings.
#pragma once

#include "building/data/build_defaults.h"
#include "building/placement/placement_memory.h"
#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

namespace building {

// What a new building gets: the dialog's values, its existing-building box and the defaults.
struct BuildingSettings {
  PlacementValues values;
  int isExisting = 0;
  BuildDefaults defaults;
};

// The floor counts a placement takes.
inline constexpr int kFewestFloors = 1, kMostFloors = 1000;

// Makes the text style DIMST current, cleans the closed outline (repeated and collinear points,
// then loops the crossing test does not look at) and creates the building when the outline
// neither crosses itself nor encloses no area: 1 when a building was appended.
int BuildFromOutline(const BuildingSettings& settings, const CString& layer,
                     AcGePoint2dArray points, AcGeDoubleArray bulges);
// 1 when two edges of the closed outline that are not neighbours cross.
int OutlineSelfIntersects(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);
// 1 when the edge p1-p2 (bulge1) meets the edge p3-p4 (bulge3); edges shorter than 0.001 never.
int SegmentsIntersect(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                      const AcGePoint2d& p4, double bulge1, double bulge2, double bulge3,
                      double bulge4);
// Appends a building on the layer: 1 when appended, 0 (nothing left behind) otherwise.
int CreateBuilding(const BuildingSettings& settings, const CString& layer,
                   const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);

// The type, floors (the count of floor heights), largest floor height (3.0 without floors),
// colours, elevation and stilt height of a building: the type and floors are 0 when it does not
// open.
PlacementValues valuesOfBuilding(AcDbObjectId id, const PlacementValues& current);
// Gives the type, floors, colours, elevation and stilt height to every building that opens.
void giveValues(const PlacementValues& values, const AcDbObjectIdArray& ids);

}  // namespace building
