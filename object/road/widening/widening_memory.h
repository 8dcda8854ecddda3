// What tuokuan and cvtrp keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct WideningMemory {
  int mode = 1;  // 0 parameters, 1 automatic, 2 manual
  double section = 60;
  double taper = 40;
  double width = 3.5;
  double firstWidth = 3.5;
  double secondWidth = 3.5;
  int direction = 0;  // cvtrp: 0 rounded to square, else square to rounded
  int method = 1;     // cvtrp: 1 by kerb, else by radius
};

inline WideningMemory& wideningMemory() { return remembered<WideningMemory>(); }

}  // namespace object
