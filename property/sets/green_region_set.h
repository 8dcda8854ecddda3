// The green-region set: 10 properties of AcdbPxaGreenReg in two categories.
#pragma once

#include <span>

#include "plandb/entities/drafting/green_region.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

// The index is the position in the descriptor table. row throws outside 0 to 9, while dialogProc
// and choiceList return null for an index without a dialog or a list.
struct GreenRegionSet : SetBasics<AcdbPxaGreenReg> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static OPMDIALOGPROC dialogProc(int index);
  static const NameList* choiceList(int index, Lists& lists);
};

PXA_PROPERTY_SET(GreenReg, GreenRegionSet);

}  // namespace property
