// What the index-block tools remember from the module's load to its unload.
#pragma once

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

struct IndexBlockToolsMemory {
  // The last answers of InsRgixCode and InstBlkRgix, and the facility asked for.
  int rgixCodeChoice = 0, facilityChoice = 0;
  CString facilityName = L"公共厕所";
};

// The area's one instance, reset when the module unloads.
inline IndexBlockToolsMemory& indexBlockToolsMemory() {
  return remembered<IndexBlockToolsMemory>();
}

}  // namespace rgix
