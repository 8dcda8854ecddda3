// The coordinate-marker set: 13 properties of AcdbPxaZb in two categories.
#pragma once

#include <span>

#include "plandb/entities/drafting/coordinate_marker.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

struct CoordinateMarkerSet : SetBasics<AcdbPxaZb> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static const NameList* choiceList(int index, Lists& lists);
};

// The separator's list position and the character it stores: 0 none, 1 a space, 2 "=", 3 ":";
// any other character reads 0 and any other position stores "=".
int separatorPosition(unsigned char character);
unsigned char separatorCharacter(int position);

PXA_PROPERTY_SET(Zb, CoordinateMarkerSet);

}  // namespace property
