// The path set: 20 properties of AcdbPxaxgWay in three categories.
#pragma once

#include <span>

#include "plandb/entities/site/path/path.h"
#include "property/framework/property_set.h"
#include "property/sets/material_choice_set.h"

namespace property {

struct PathSet : MaterialChoiceSet<PathSet, AcdbPxaxgWay> {
  // The base colour (11) is chosen in the colour dialog.
  static constexpr bool kWithoutDialogs = false;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static OPMDIALOGPROC dialogProc(int index);
};

PXA_PROPERTY_SET(xgWay, PathSet);

}  // namespace property
