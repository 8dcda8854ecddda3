// The module's one storm-parameter set, read by the rain commands and the rain-pipe drawing; it
// lives while the module is loaded, shared by every drawing, and is saved nowhere.
#pragma once

#include "host/base/cstring.h"
#include "pipeline/module_state.h"

namespace pipeline {

struct RainParmSet {
  CString province = L"澄南";
  CString city = L"澄州";
  int formula = 0;  // 0 to 4: the table's formula number less 1
  double a = 2150.5, b = 13.275, c = 0.41, d = 0.6846, e = 0;
  double f = 0;     // kept and handed on; no formula reads it
  double P = 1.0;   // return period, years
  double t = 10.0;  // collection time, minutes
  double w = 0.8;   // runoff coefficient
};

inline RainParmSet& rainParmSet() { return remembered<RainParmSet>(); }

}  // namespace pipeline
