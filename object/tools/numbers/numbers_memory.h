// What the number, text and elevation tools keep while the module is loaded.
#pragma once

#include "object/module_state.h"

namespace object {

struct NumbersMemory {
  int arithmetic = 0;         // addtxt: the last option
  double scale = 1.0;         // myscale: the last factor
  double markScale = 1.0;     // chgbg: the last scale
  int decimals = 2;           // dimoutbg, diminbg
  double lastValue = 0;       // dimoutbg, diminbg
  int source = 0;             // dimoutbg, diminbg: 0 ground, 1 design marks, 2 Z, 3 last value
  double markHeight = 0;      // dimoutbg, diminbg: 0 until the drawing's text height is taken
};

inline NumbersMemory& numbersMemory() { return remembered<NumbersMemory>(); }

}  // namespace object
