// What the drawing aids remember while the module is loaded.
#pragma once

namespace text {

struct DrawingAidsMemory {
  double extrusionHeight = 3.0;  // make3d
};

}  // namespace text
