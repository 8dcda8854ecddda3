// The coordinate-marker set: 13 properties of AcdbPxaZb in two categories.
#pragma once

#include <span>

#include "plandb/entities/drafting/coordinate_marker.h"
#include "property/framework/pro_desc.h"
#include "property/framework/property_set.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_rows.h"

namespace property {

struct CoordinateMarkerSet {
  using Entity = AcdbPxaZb;
  struct Lists {};
  using Row = ValueRow<Entity, Lists>;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static bool readOnly(int) { return false; }
  static OPMDIALOGPROC dialogProc(int) { return nullptr; }
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int, Lists&) {}
};

// The separator's list position and the character it stores: 0 none, 1 a space, 2 "=", 3 ":";
// any other character reads 0 and any other position stores "=".
int separatorPosition(unsigned char character);
unsigned char separatorCharacter(int position);

using CPxaZbProSim = ProSim<CoordinateMarkerSet>;
using CPxaZbProCat = ProCat<CoordinateMarkerSet>;
using CPxaZbProEnm = ProEnm<CoordinateMarkerSet>;
using CPxaZbProDlg = ProDlg<CoordinateMarkerSet>;

void AddPxaZbProperties();
void RemovePxaZbProperties();

}  // namespace property
