// The styled-line set: 14 properties of AcdbPxaLine in two categories.
#pragma once

#include <span>

#include "plandb/entities/drafting/styled_line.h"
#include "property/framework/property_set.h"
#include "property/framework/set_basics.h"

namespace property {

// All members are static, so the set holds no state of its own. One property index must mean the
// same property in descriptors(), row(), dialogProc() and choiceList().
struct StyledLineSet : SetBasics<AcdbPxaLine> {
  static std::span<const wchar_t* const> categories();
  static std::span<const ProDesc> descriptors();
  static const Row& row(int index);
  static OPMDIALOGPROC dialogProc(int index);
  static const NameList* choiceList(int index, Lists& lists);
};

PXA_PROPERTY_SET(Line, StyledLineSet);

}  // namespace property
