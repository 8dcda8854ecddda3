// The extruded-component set: 5 properties of AcdbPxaxgForm; its third category stays empty.
#pragma once

#include <span>

#include "plandb/entities/landscape/tilted_form.h"
#include "property/framework/property_set.h"
#include "property/sets/material_choice_set.h"

namespace property {

struct FormSet : MaterialChoiceSet<FormSet, AcdbPxaxgForm> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
};

PXA_PROPERTY_SET(xgForm, FormSet);

}  // namespace property
