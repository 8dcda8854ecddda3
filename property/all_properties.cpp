#include "property/all_properties.h"

#include <array>
#include <ranges>

#include "property/sets/building_sets.h"
#include "property/sets/coordinate_marker_set.h"
#include "property/sets/green_region_set.h"
#include "property/sets/land_set.h"
#include "property/sets/landscape_sets.h"
#include "property/sets/leader_set.h"
#include "property/sets/pipe_sets.h"
#include "property/sets/pole_line_sets.h"
#include "property/sets/site_road_set.h"
#include "property/sets/street_block_set.h"
#include "property/sets/styled_line_set.h"

namespace property {
namespace {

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
    {L"AcdbPxaxgMesh", nullptr, nullptr, 3},
    {L"AcdbPxaxgWay", nullptr, nullptr, 20},
    {L"AcdbPxaxgPark", nullptr, nullptr, 7},
    {L"AcdbPxaxgDixin", nullptr, nullptr, 4},
    {L"AcdbPxaxgForm", nullptr, nullptr, 5},
    {L"AcdbPxaxgFrame", nullptr, nullptr, 15},
    {L"AcdbPxaxgStep", nullptr, nullptr, 11},
    {L"AcdbPxaxgBdBall", nullptr, nullptr, 13},
    {L"AcdbPxaxgBkBall", nullptr, nullptr, 16},
    {L"AcdbPxaxgFtBall", nullptr, nullptr, 20},
    {L"AcdbPxaxgTnBall", nullptr, nullptr, 13},
    {L"AcdbPxaxgVlBall", nullptr, nullptr, 11},
    {L"AcdbPxaxgPower", &AddPxaxgPowerProperties, &RemovePxaxgPowerProperties, 20},
    {L"AcdbPxaxgRain", &AddPxaxgRainProperties, &RemovePxaxgRainProperties, 18},
    {L"AcdbPxaxgTelec", &AddPxaxgTelecProperties, &RemovePxaxgTelecProperties, 20},
    {L"AcdbPxaxgSewage", &AddPxaxgSewageProperties, &RemovePxaxgSewageProperties, 18},
    {L"AcdbPxaxgSupwt", &AddPxaxgSupwtProperties, &RemovePxaxgSupwtProperties, 18},
    {L"AcdbPxaxgDrain", &AddPxaxgDrainProperties, &RemovePxaxgDrainProperties, 18},
    {L"AcdbPxaxgRoad", &AddPxaxgRoadProperties, &RemovePxaxgRoadProperties, 39},
}};

}  // namespace

std::span<const PropertySetRow> propertySetRows() { return kPropertySetRows; }

void AddPropertySets(std::span<const PropertySetRow> rows) {
  for (const PropertySetRow& row : rows)
    if (row.add) row.add();
}

void RemovePropertySets(std::span<const PropertySetRow> rows) {
  for (const PropertySetRow& row : std::views::reverse(rows))
    if (row.remove) row.remove();
}

void AddAllProperties() { AddPropertySets(propertySetRows()); }

void RemoveAllProperties() { RemovePropertySets(propertySetRows()); }

}  // namespace property
