// The steps set: 11 properties of AcdbPxaxgStep in three categories.
#pragma once

#include <span>

#include "plandb/entities/site/steps/steps.h"
#include "property/framework/property_set.h"
#include "property/sets/material_choice_set.h"

namespace property {

struct StepsSet : MaterialChoiceSet<StepsSet, AcdbPxaxgStep> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
};

PXA_PROPERTY_SET(xgStep, StepsSet);

}  // namespace property
