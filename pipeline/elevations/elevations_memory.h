// What the elevation commands remember, per gravity kind (combined sewer, rain, sewage).
#pragma once

#include <array>

#include "pipeline/module_state.h"

namespace pipeline {

struct ElevationsMemory {
  struct Kind {
    int mode = 0;
    double slopeStart = 0, slope = 0;
    int slopeAlignment = 0;
    double endsStart = 0, endsEnd = 0;
    int endsAlignment = 0;
  };
  std::array<Kind, 3> kinds;
};

inline ElevationsMemory& elevationsMemory() { return remembered<ElevationsMemory>(); }

}  // namespace pipeline
