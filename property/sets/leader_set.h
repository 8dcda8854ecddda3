// The leader set: 6 properties of AcdbPxaLeader in one category.
#pragma once

#include <span>

#include "plandb/entities/drafting/leader.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

// The text-style choice list of 3.
struct LeaderLists {
  NameList styles;
};

struct LeaderSet : SetBasics<AcdbPxaLeader, LeaderLists> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

PXA_PROPERTY_SET(Leader, LeaderSet);

}  // namespace property
