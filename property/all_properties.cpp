/*
 * Keeps one fixed table that pairs entity class names with the routines that add and remove their
 * properties, and walks it to bring the sets up or take them down. Adding goes from the first row
 * to the last and removing from the last to the first, so the sets come off like a stack. Both
 * walks accept any span of rows, and the two whole-module calls pass the full table. No record is
 * kept of which sets were added, so pairing the calls is left to the caller.
 */
#include "property/all_properties.h"

#include <array>
#include <ranges>

#include "property/sets/building_sets.h"
#include "property/sets/coordinate_marker_set.h"
#include "property/sets/court_sets.h"
#include "property/sets/form_set.h"
#include "property/sets/green_region_set.h"
#include "property/sets/land_set.h"
#include "property/sets/landscape_sets.h"
#include "property/sets/leader_set.h"
#include "property/sets/mesh_set.h"
#include "property/sets/park_set.h"
#include "property/sets/path_set.h"
#include "property/sets/pergola_set.h"
#include "property/sets/pipe_sets.h"
#include "property/sets/pole_line_sets.h"
#include "property/sets/site_road_set.h"
#include "property/sets/steps_set.h"
#include "property/sets/street_block_set.h"
#include "property/sets/styled_line_set.h"
#include "property/sets/terrain_set.h"

namespace property {
namespace {

// Row order is the add order, so moving a row also moves its place in the removal. The array size
// must follow the rows: a 33rd row does not compile until the size is raised, while a size left
// too large ends the table with a zeroed row, which the walks skip but a reader of the class names
// would meet as a null pointer.
const std::array<PropertySetRow, 32> kPropertySetRows{{
    {L"AcDbPxaBuild", &AddPxaBuildProperties, &RemovePxaBuildProperties, 40},
    {L"AcdbPxaZb", &AddPxaZbProperties, &RemovePxaZbProperties, 13},
    {L"AcdbPxaLine", &AddPxaLineProperties, &RemovePxaLineProperties, 14},
    {L"AcdbPxaGreenReg", &AddPxaGreenRegProperties, &RemovePxaGreenRegProperties, 10},
    {L"AcdbPxaLand", &AddPxaLandProperties, &RemovePxaLandProperties, 79},
    {L"AcdbPxaMLand", &AddPxaMLandProperties, &RemovePxaMLandProperties, 24},
    {L"AcdbPxaLeader", &AddPxaLeaderProperties, &RemovePxaLeaderProperties, 6},
    {L"AcdbPxaxgBuild", &AddPxaxgBuildProperties, &RemovePxaxgBuildProperties, 40},
    {L"AcdbPxaxgGreen", &AddPxaxgGreenProperties, &RemovePxaxgGreenProperties, 21},
    {L"AcdbPxaxgWater", &AddPxaxgWaterProperties, &RemovePxaxgWaterProperties, 22},
    {L"AcdbPxaxgGround", &AddPxaxgGroundProperties, &RemovePxaxgGroundProperties, 17},
    {L"AcdbPxaxgTree", &AddPxaxgTreeProperties, &RemovePxaxgTreeProperties, 24},
    {L"AcdbPxaxgShrub", &AddPxaxgShrubProperties, &RemovePxaxgShrubProperties, 22},
    {L"AcdbPxaxgMesh", &AddPxaxgMeshProperties, &RemovePxaxgMeshProperties, 3},
    {L"AcdbPxaxgWay", &AddPxaxgWayProperties, &RemovePxaxgWayProperties, 20},
    {L"AcdbPxaxgPark", &AddPxaxgParkProperties, &RemovePxaxgParkProperties, 7},
    {L"AcdbPxaxgDixin", &AddPxaxgDixinProperties, &RemovePxaxgDixinProperties, 4},
    {L"AcdbPxaxgForm", &AddPxaxgFormProperties, &RemovePxaxgFormProperties, 5},
    {L"AcdbPxaxgFrame", &AddPxaxgFrameProperties, &RemovePxaxgFrameProperties, 15},
    {L"AcdbPxaxgStep", &AddPxaxgStepProperties, &RemovePxaxgStepProperties, 11},
    {L"AcdbPxaxgBdBall", &AddPxaxgBdBallProperties, &RemovePxaxgBdBallProperties, 13},
    {L"AcdbPxaxgBkBall", &AddPxaxgBkBallProperties, &RemovePxaxgBkBallProperties, 16},
    {L"AcdbPxaxgFtBall", &AddPxaxgFtBallProperties, &RemovePxaxgFtBallProperties, 20},
    {L"AcdbPxaxgTnBall", &AddPxaxgTnBallProperties, &RemovePxaxgTnBallProperties, 13},
    {L"AcdbPxaxgVlBall", &AddPxaxgVlBallProperties, &RemovePxaxgVlBallProperties, 11},
    {L"AcdbPxaxgPower", &AddPxaxgPowerProperties, &RemovePxaxgPowerProperties, 20},
    {L"AcdbPxaxgRain", &AddPxaxgRainProperties, &RemovePxaxgRainProperties, 18},
    {L"AcdbPxaxgTelec", &AddPxaxgTelecProperties, &RemovePxaxgTelecProperties, 20},
    {L"AcdbPxaxgSewage", &AddPxaxgSewageProperties, &RemovePxaxgSewageProperties, 18},
    {L"AcdbPxaxgSupwt", &AddPxaxgSupwtProperties, &RemovePxaxgSupwtProperties, 18},
    {L"AcdbPxaxgDrain", &AddPxaxgDrainProperties, &RemovePxaxgDrainProperties, 18},
    {L"AcdbPxaxgRoad", &AddPxaxgRoadProperties, &RemovePxaxgRoadProperties, 39},
}};

}  // namespace

// The span points into the static table, so nothing is copied and it stays valid while the program
// runs.
std::span<const PropertySetRow> propertySetRows() { return kPropertySetRows; }

void AddPropertySets(std::span<const PropertySetRow> rows) {
  for (const PropertySetRow& row : rows)
    if (row.add) row.add();
}

void RemovePropertySets(std::span<const PropertySetRow> rows) {
  // With rows A, B and C where B has a null remove routine, this calls C's and then A's. The view
  // reverses only the walk; the caller's rows stay in place.
  for (const PropertySetRow& row : std::views::reverse(rows))
    if (row.remove) row.remove();
}

void AddAllProperties() { AddPropertySets(propertySetRows()); }

void RemoveAllProperties() { RemovePropertySets(propertySetRows()); }

}  // namespace property
