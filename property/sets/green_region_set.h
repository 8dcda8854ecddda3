// The green-region set: 10 properties of AcdbPxaGreenReg in two categories.
#pragma once

#include <span>

#include "plandb/entities/drafting/green_region.h"
#include "property/framework/pro_desc.h"
#include "property/framework/property_set.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_rows.h"

namespace property {

struct GreenRegionSet {
  using Entity = AcdbPxaGreenReg;
  struct Lists {};
  using Row = ValueRow<Entity, Lists>;

  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static bool readOnly(int) { return false; }
  static OPMDIALOGPROC dialogProc(int index);
  static const NameList* choiceList(int index, Lists& lists);
  static void buildChoices(int, Lists&) {}
};

using CPxaGreenRegProSim = ProSim<GreenRegionSet>;
using CPxaGreenRegProCat = ProCat<GreenRegionSet>;
using CPxaGreenRegProEnm = ProEnm<GreenRegionSet>;
using CPxaGreenRegProDlg = ProDlg<GreenRegionSet>;

void AddPxaGreenRegProperties();
void RemovePxaGreenRegProperties();

}  // namespace property
