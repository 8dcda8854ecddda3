// The two windows of the calculator area, kept from their opening to the module's unload.
#pragma once

#include "text/common/kept_window.h"
#include "text/module_state.h"
#include "text/tools/calculator/dialogs/mem_view.h"
#include "text/tools/calculator/dialogs/my_calc.h"

namespace text {

struct CalculatorMemory {
  KeptWindow<CMyCalc> calculator;
  KeptWindow<CMemView> memoryMonitor;
};

// The area's one instance, reset when the module unloads.
inline CalculatorMemory& calculatorMemory() { return remembered<CalculatorMemory>(); }

}  // namespace text
