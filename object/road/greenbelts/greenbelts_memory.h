// What the green belt commands keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct GreenBeltsMemory {
  double openingLength = 8;  // rdgrnbk
};

inline GreenBeltsMemory& greenBeltsMemory() { return remembered<GreenBeltsMemory>(); }

}  // namespace object
