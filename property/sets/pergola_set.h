// The pergola set: 15 properties of AcdbPxaxgFrame in three categories.
#pragma once

#include <span>

#include "plandb/entities/landscape/pergola.h"
#include "property/framework/property_set.h"
#include "property/sets/material_choice_set.h"

namespace property {

struct PergolaSet : MaterialChoiceSet<PergolaSet, AcdbPxaxgFrame> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
};

PXA_PROPERTY_SET(xgFrame, PergolaSet);

}  // namespace property
