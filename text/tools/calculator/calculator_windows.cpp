/*
 * Opens and closes the calculator and the memory monitor through the single calculatorMemory
 * instance, which the windows' cancel handlers also reach this way.
 */
#include "text/tools/calculator/calculator_windows.h"

#include "text/tools/calculator/calculator_memory.h"

namespace text {

void OpenMyCalc() { calculatorMemory().calculator.open(); }
int CloseMyCalc() { return calculatorMemory().calculator.close(); }
void OpenMemView() { calculatorMemory().memoryMonitor.open(); }
int CloseMemView() { return calculatorMemory().memoryMonitor.close(); }

}  // namespace text
