// What the old-version conversion remembers from the module's load to its unload.
#pragma once

#include "rgix/module_state.h"

namespace rgix {

struct ConversionMemory {
  // The last answer of LandFromRgix: 0 keeps the codes, 1 maps old codes to new.
  int landFromRgixChoice = 0;
};

// The area's one instance, reset when the module unloads.
inline ConversionMemory& conversionMemory() { return remembered<ConversionMemory>(); }

}  // namespace rgix
