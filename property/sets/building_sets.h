// The building sets: the same 40 properties in three categories, once for the planning building
// AcDbPxaBuild and once for the site-plan building AcdbPxaxgBuild. Each set enables, reads,
// writes and colours only its own class.
#pragma once

#include <span>

#include "plandb/entities/building/building.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

// The material choice list of 25 to 30, one per property object.
struct BuildingLists {
  NameList materials;
};

template <class Building>
struct BuildingSet : SetBasics<Building, BuildingLists> {
  using typename SetBasics<Building, BuildingLists>::Lists;
  using typename SetBasics<Building, BuildingLists>::Row;
  // A write takes a plain lock of the current document and does not test it.
  static constexpr bool kLocksCurrentDocument = true;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static OPMDIALOGPROC dialogProc(int index);
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

using PlanningBuildingSet = BuildingSet<AcDbPxaBuild>;
using SitePlanBuildingSet = BuildingSet<AcdbPxaxgBuild>;

// The choices of 1, by the stored building type.
const NameList& buildingTypeNames();

PXA_PROPERTY_SET(Build, PlanningBuildingSet);
PXA_PROPERTY_SET(xgBuild, SitePlanBuildingSet);

}  // namespace property
