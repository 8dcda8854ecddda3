// What the hedge and gravel-path commands remember from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct PlantingStripsMemory {
  double hedgeWidth = 2.0;
  double gravelWidth = 2.0;
  int gravelPattern = 0;  // 0 to 4, a row of the gravel patterns
};

inline PlantingStripsMemory& plantingStripsMemory() {
  return remembered<PlantingStripsMemory>();
}

}  // namespace text
