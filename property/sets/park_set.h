// The parking-lot set: 7 properties of AcdbPxaxgPark in three categories.
#pragma once

#include <span>

#include "plandb/entities/site/park/park.h"
#include "property/framework/property_set.h"
#include "property/sets/material_choice_set.h"

namespace property {

struct ParkSet : MaterialChoiceSet<ParkSet, AcdbPxaxgPark> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  // 3 chooses from the end styles, 4 and 5 from the materials.
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

// The end styles by value: "正常", "封口", "开口".
const NameList& parkEndStyles();

PXA_PROPERTY_SET(xgPark, ParkSet);

}  // namespace property
