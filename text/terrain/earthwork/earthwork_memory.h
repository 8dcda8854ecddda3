// What the earthwork remembers while the module is loaded.
#pragma once

namespace text {

struct EarthworkMemory {
  double level = 0.0;  // DixinVol: the design level
};

}  // namespace text
