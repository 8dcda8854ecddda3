// One facility as the dialog fills it in: the block and its descriptive data.
#pragma once

#include "host/base/cstring.h"
#include "pxa/module_state.h"

namespace pxa {

struct FacilityEntry {
  CString facility, area, name, owner, size, type, remark;
};

// The entry of the last "确认", shared by all drawings, empty after loading.
inline FacilityEntry& rememberedFacility() { return remembered<FacilityEntry>(); }

}  // namespace pxa
