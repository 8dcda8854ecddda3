// What the earthwork commands remember from the module's load to its unload; nothing of it is
// saved with a drawing.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "vexo/module_state.h"

namespace vexo {

struct EarthworkMemory {
  // The resolved names of the seven earthwork layers (in the order of EarthworkLayer); empty
  // until the first earthwork command resolves them.
  std::array<CString, 7> layers;
  int entryMode = 0;           // elevation entry: 0 types a value, 1 picks a text
  int calculationMode = 0;     // tfcal: 0 regular, 1 fine
  double sampleSpacing = 1.0;  // tfcal's fine mode
};

// The area's one instance, reset when the module unloads.
inline EarthworkMemory& earthworkMemory() { return remembered<EarthworkMemory>(); }

}  // namespace vexo
