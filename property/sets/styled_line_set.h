// The styled-line set: 14 properties of AcdbPxaLine in two categories.
#pragma once

#include <span>

#include "plandb/entities/drafting/styled_line.h"
#include "property/framework/pro_desc.h"
#include "property/framework/property_set.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_rows.h"

namespace property {

struct StyledLineSet {
  using Entity = AcdbPxaLine;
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

using CPxaLineProSim = ProSim<StyledLineSet>;
using CPxaLineProCat = ProCat<StyledLineSet>;
using CPxaLineProEnm = ProEnm<StyledLineSet>;
using CPxaLineProDlg = ProDlg<StyledLineSet>;

void AddPxaLineProperties();
void RemovePxaLineProperties();

}  // namespace property
