#include "host/rx/print.h"
#include "pipeline/rain/dialogs/rain_parm_dlg.h"
#include "pipeline/rain/rain_commands.h"

namespace pipeline {
namespace {

// The rain design takes each well's own collection time and runoff coefficient, so a changed
// set reaches no well of a run already drawn: say where each changed value goes.
void tellWhereTheyGo(const RainParmSet& before, const RainParmSet& after) {
  if (after.t != before.t)
    acutPrintf(L"\n集流时间t只用于雨水量计算工具(RainCalc)；雨水管设计取各检查井的汇流时间，"
               L"用ChgRainWellParm修改。");
  if (after.w != before.w)
    acutPrintf(L"\n径流系数w用于此后绘制的雨水管和雨水量计算工具(RainCalc)；已绘雨水管的检查井"
               L"保留各自的径流系数，用ChgRainWellParm修改。");
}

}  // namespace

void SetRainParm() {
  CRainParmDlg dialog;
  dialog.m_values = rainParmSet();
  if (dialog.DoModal() != IDOK) return;
  tellWhereTheyGo(rainParmSet(), dialog.m_values);
  rainParmSet() = dialog.m_values;
}

}  // namespace pipeline
