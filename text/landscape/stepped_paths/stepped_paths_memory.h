// What the stepped-path and corridor commands remember from the module's load to its unload.
#pragma once

#include "text/module_state.h"

namespace text {

struct SteppedPathsMemory {
  // StepRoad
  int stepOrtho = 1;
  double stepWidth = 3.0;
  double stepTread = 0.4;
  double stepFlat = 1.8;
  int stepRestCount = 18;
  // Youlang
  int corridorOrtho = 1;
  double corridorWidth = 3.0;
  double corridorHandrail = 0.2;
};

inline SteppedPathsMemory& steppedPathsMemory() { return remembered<SteppedPathsMemory>(); }

}  // namespace text
