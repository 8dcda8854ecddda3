// What the parcel panel remembers from the module's load to its unload.
#pragma once

#include "host/base/cstring.h"
#include "rgix/module_state.h"

namespace rgix {

struct ParcelPanelMemory {
  // The land-use code of the parcel template.
  CString parcelDrawingCode = L"R2";
};

// The area's one instance, reset when the module unloads.
inline ParcelPanelMemory& parcelPanelMemory() { return remembered<ParcelPanelMemory>(); }

}  // namespace rgix
