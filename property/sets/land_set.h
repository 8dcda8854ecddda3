// The land-parcel set: 79 properties of AcdbPxaLand in five categories.
#pragma once

#include <span>

#include "plandb/entities/land/land.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

// The land-code list (1 and 2), the text-style list (53) and the block list (54).
struct LandLists {
  NameList codes;
  NameList styles;
  NameList blocks;
};

struct LandSet : SetBasics<AcdbPxaLand, LandLists> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static bool readOnly(int index);
  static OPMDIALOGPROC dialogProc(int index);
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int index, Lists& lists);
};

// The display theme the per-theme switches of a parcel in `database` are read and written in:
// the theme named like the active paper layout, 0 in model space or for any other name.
int currentLandTheme(AcDbDatabase* database);

// The land-use codes offered for 1 and 2: "" first, then the current code table's codes in file
// order.
NameList landCodeChoices();

PXA_PROPERTY_SET(Land, LandSet);

}  // namespace property
