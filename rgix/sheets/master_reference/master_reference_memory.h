// What the sheet-frame commands remember from the module's load to its unload.
#pragma once

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

struct MasterReferenceMemory {
  // The sheet frame that insTuze inserts (an empty path: the planning sheet).
  CString frameBlockName, framePath;
};

// The area's one instance, reset when the module unloads.
inline MasterReferenceMemory& masterReferenceMemory() {
  return remembered<MasterReferenceMemory>();
}

}  // namespace rgix
