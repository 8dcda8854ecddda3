// The power-line and telecom-line sets: 20 properties each, in three categories.
#pragma once

#include <span>

#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "property/framework/pro_desc.h"
#include "property/framework/property_set.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_rows.h"

namespace property {

// The two sets differ in their tables only.
template <class Line>
struct PoleLineSet {
  using Entity = Line;
  // The material choice list and the line types.
  struct Lists {
    NameList materials;
    NameList linetypes;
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

using PowerSet = PoleLineSet<AcdbPxaxgPower>;
using TelecSet = PoleLineSet<AcdbPxaxgTelec>;

PXA_PROPERTY_SET_WITHOUT_DIALOG(xgPower, PowerSet);
PXA_PROPERTY_SET_WITHOUT_DIALOG(xgTelec, TelecSet);

}  // namespace property
