// The two hydraulic calculators.
#pragma once

namespace pipeline {

// The full-pipe calculator CCalcPipeDlg; its inputs are kept once it has calculated.
void CalcPipeDlg();
// The rain-flow calculator CCalcRainDlg on the module's storm parameters; it keeps nothing.
void RainCalc();

}  // namespace pipeline
