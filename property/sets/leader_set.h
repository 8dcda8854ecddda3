// The leader set: 6 properties of AcdbPxaLeader in one category.
#pragma once

#include <span>

#include "plandb/entities/drafting/leader.h"
#include "property/framework/pro_desc.h"
#include "property/framework/property_set.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_rows.h"

namespace property {

struct LeaderSet {
  using Entity = AcdbPxaLeader;
  // The text-style choice list of 3.
  struct Lists {
    NameList styles;
  };
  using Row = ValueRow<Entity, Lists>;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static bool readOnly(int) { return false; }
  static OPMDIALOGPROC dialogProc(int) { return nullptr; }
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

PXA_PROPERTY_SET(Leader, LeaderSet);

}  // namespace property
