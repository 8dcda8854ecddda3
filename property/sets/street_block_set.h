// The street-block set: 24 properties of AcdbPxaMLand in three categories.
#pragma once

#include <span>

#include "plandb/entities/street_block/street_block.h"
#include "property/framework/pro_desc.h"
#include "property/framework/property_set.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_rows.h"

namespace property {

struct StreetBlockSet {
  using Entity = AcdbPxaMLand;
  // The block list of 15.
  struct Lists {
    NameList blocks;
  };
  using Row = ValueRow<Entity, Lists>;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static bool readOnly(int) { return false; }
  static OPMDIALOGPROC dialogProc(int index);
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

PXA_PROPERTY_SET(MLand, StreetBlockSet);

}  // namespace property
