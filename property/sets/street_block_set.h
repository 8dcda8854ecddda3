// The street-block set: 24 properties of AcdbPxaMLand in three categories.
#pragma once

#include <span>

#include "plandb/entities/street_block/street_block.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

// The block list of 15.
struct StreetBlockLists {
  NameList blocks;
};

struct StreetBlockSet : SetBasics<AcdbPxaMLand, StreetBlockLists> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static OPMDIALOGPROC dialogProc(int index);
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

PXA_PROPERTY_SET(MLand, StreetBlockSet);

}  // namespace property
