// The site-plan road set: 39 properties of AcdbPxaxgRoad in three categories.
#pragma once

#include <span>

#include "plandb/entities/road/road.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

// The material choice list of 24 to 26, the text-style list of 27 and the layer list of 28 to
// 30; each property object fills only its own.
struct SiteRoadLists {
  NameList materials;
  NameList styles;
  NameList layers;
};

struct SiteRoadSet : SetBasics<AcdbPxaxgRoad, SiteRoadLists> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static bool readOnly(int index);
  static OPMDIALOGPROC dialogProc(int index);
  static const NameList* choiceList(int index, Lists& lists);
  // The count of a list; for a list of the drawing 0 without a working drawing, whatever the
  // list holds.
  static int buildChoices(int index, Lists& lists);
};

PXA_PROPERTY_SET(xgRoad, SiteRoadSet);

}  // namespace property
