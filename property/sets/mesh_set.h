// The mesh-model set: 3 properties of AcdbPxaxgMesh; its third category stays empty.
#pragma once

#include <span>

#include "plandb/entities/landscape/face_mesh.h"
#include "property/framework/property_set.h"
#include "property/sets/material_choice_set.h"

namespace property {

struct MeshSet : MaterialChoiceSet<MeshSet, AcdbPxaxgMesh> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
};

PXA_PROPERTY_SET(xgMesh, MeshSet);

}  // namespace property
