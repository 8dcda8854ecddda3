// The power-line and telecom-line sets: 20 properties each, in three categories.
#pragma once

#include <span>

#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

// The two sets differ in their tables only.
// The material choice list and the line types.
struct PoleLineLists {
  NameList materials;
  NameList linetypes;
};

template <class Line>
struct PoleLineSet : SetBasics<Line, PoleLineLists> {
  using typename SetBasics<Line, PoleLineLists>::Lists;
  using typename SetBasics<Line, PoleLineLists>::Row;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

using PowerSet = PoleLineSet<AcdbPxaxgPower>;
using TelecSet = PoleLineSet<AcdbPxaxgTelec>;

PXA_PROPERTY_SET_WITHOUT_DIALOG(xgPower, PowerSet);
PXA_PROPERTY_SET_WITHOUT_DIALOG(xgTelec, TelecSet);

}  // namespace property
