// The sets of the raster-image areas and plants: green land (21 properties), paving (17), water
// (22), tree (24) and shrub (22). Each has its material choice list and its image choice list;
// the tables are in each set's own file.
#pragma once

#include <span>

#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/ground.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/tree.h"
#include "plandb/entities/landscape/water.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

// Every property object keeps its own two lists.
struct LandscapeLists {
  NameList materials;
  NameList images;
};

template <class Area>
struct LandscapeSet : SetBasics<Area, LandscapeLists> {
  using typename SetBasics<Area, LandscapeLists>::Lists;
  using typename SetBasics<Area, LandscapeLists>::Row;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static OPMDIALOGPROC dialogProc(int index);
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

using GreenSet = LandscapeSet<AcdbPxaxgGreen>;
using GroundSet = LandscapeSet<AcdbPxaxgGround>;
using WaterSet = LandscapeSet<AcdbPxaxgWater>;
using TreeSet = LandscapeSet<AcdbPxaxgTree>;
using ShrubSet = LandscapeSet<AcdbPxaxgShrub>;

PXA_PROPERTY_SET(xgGreen, GreenSet);
PXA_PROPERTY_SET(xgGround, GroundSet);
PXA_PROPERTY_SET(xgWater, WaterSet);
PXA_PROPERTY_SET(xgTree, TreeSet);
PXA_PROPERTY_SET(xgShrub, ShrubSet);

}  // namespace property
