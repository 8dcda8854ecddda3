// calarea and mycalc: area labels by the pickers, and the calculator.
#include <cmath>

#include "host/ed/prompts.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "rgix/lines/area_tools/area_pickers.h"
#include "rgix/lines/area_tools/area_tools_commands.h"
#include "rgix/lines/area_tools/area_tools_memory.h"
#include "rgix/lines/area_tools/calculator.h"

namespace rgix {
namespace {

constexpr double kDefaultTextHeight = 3.5;

// Asks the label height, or the unit after P, into the module's values; false on Escape.
bool askHeightAndUnit(AreaToolsMemory& state) {
  for (;;) {
    CString prompt;
    prompt.Format(L"%s<%.2f>", kLabelHeightOrUnit, state.areaTextHeight);
    acedInitGet(0, L"P p");
    double height = 0;
    const int rc = acedGetDist(nullptr, prompt.GetString(), &height);
    if (rc == RTKWORD) {
      int unit = state.areaUnit;
      if (!M_GetInt(kChooseAreaUnit, state.areaUnit, unit, 1)) return false;
      state.areaUnit = unit;
      continue;
    }
    if (rc == RTNORM) state.areaTextHeight = height == 0 ? kDefaultTextHeight : std::fabs(height);
    return rc == RTNORM || rc == RTNONE;
  }
}

// One measurement by the method with a label; 1 when it gave one.
int measureOnce(const AreaToolsMemory& state) {
  double area = 0;
  AreaPickParams params;
  params.area = &area;
  params.mode = kAreaLabel;
  params.unit = state.areaUnit;
  params.textHeight = state.areaTextHeight;
  switch (state.areaMethod) {
    case 0: return M_AreaByInnerPoint(params);
    case 1: return M_SumPickedAreas(&area, kAreaLabel, state.areaUnit, state.areaTextHeight);
    case 2: return M_AreaByPickedPoints(params);
    case 3:
      return M_AreaLabelByLinkedCurves(&area, kAreaLabel, state.areaUnit, state.areaTextHeight);
    default: return 0;
  }
}

}  // namespace

void calarea() {
  AreaToolsMemory& state = areaToolsMemory();
  if (state.areaTextHeight == 0) M_GetTextHgt(state.areaTextHeight);
  if (!askHeightAndUnit(state)) return;
  int method = state.areaMethod;
  if (!M_GetInt(kChooseAreaMethod, state.areaMethod, method, 0)) return;
  state.areaMethod = method;
  while (measureOnce(state)) {}
}

void mycalc() { M_StartCalculator(); }

}  // namespace rgix
