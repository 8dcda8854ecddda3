/*
 * Opens each calculator modally on copied values; only the pipe calculator writes its inputs back,
 * and only after a calculation has succeeded.
 */
#include "pipeline/calculators/calculators_commands.h"
#include "pipeline/calculators/dialogs/calc_pipe_dlg.h"
#include "pipeline/calculators/dialogs/calc_rain_dlg.h"

namespace pipeline {

void CalcPipeDlg() {
  CCalcPipeDlg dialog;
  dialog.m_input = pipeCalcInput();
  dialog.DoModal();
  if (dialog.m_calculated) pipeCalcInput() = dialog.m_input;
}

void RainCalc() {
  CCalcRainDlg dialog;
  dialog.takeStormParameters(rainParmSet());
  dialog.DoModal();
}

}  // namespace pipeline
