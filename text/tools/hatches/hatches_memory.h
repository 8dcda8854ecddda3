// What the hatch tools remember while the module is loaded.
#pragma once

namespace text {

struct HatchesMemory {
  double patternValue = 1.0;  // ChgHatch: the scale or the factor, shared by both modes
};

}  // namespace text
