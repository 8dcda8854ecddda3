// What the pipe calculator remembers between runs while the module is loaded.
#pragma once

#include "pipeline/module_state.h"

namespace pipeline {

struct PipeCalcInput {
  int formula = 0;  // PipeFormula
  double coefficient = 110.0;
  double flow = 0;          // L/s
  double length = 100.0;    // m
  double diameter = 100.0;  // mm
  // The coefficient each formula remembers.
  double hazen = 110.0, colebrook = 0.25, manning = 0.014;
};

inline PipeCalcInput& pipeCalcInput() { return remembered<PipeCalcInput>(); }

}  // namespace pipeline
