// The terrain-surface set: 4 properties of AcdbPxaxgDixin in three categories.
#pragma once

#include <span>

#include "plandb/entities/landscape/terrain_mesh.h"
#include "property/framework/property_set.h"
#include "property/sets/material_choice_set.h"

namespace property {

struct TerrainSet : MaterialChoiceSet<TerrainSet, AcdbPxaxgDixin> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
};

PXA_PROPERTY_SET(xgDixin, TerrainSet);

}  // namespace property
