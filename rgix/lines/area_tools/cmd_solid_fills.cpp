// psld: solid fills by an inner point, by selected curves or by a trace, and the fill colour.
#include "plandb/helpers/command_input.h"
#include "rgix/lines/area_tools/area_pickers.h"
#include "rgix/lines/area_tools/area_tools_commands.h"
#include "rgix/lines/area_tools/area_tools_memory.h"
#include "rgix/lines/area_tools/colour_choice.h"
#include "rgix/lines/area_tools/solid_fills.h"

namespace rgix {
namespace {

enum FillMethod { kInnerPoint = 0, kPickedCurves = 1, kTrace = 2, kColour = 3 };

// One fill by the method; 1 when the next one should be asked for.
int fillOnce(const AreaToolsMemory& state) {
  AreaPickParams params;
  params.mode = kSolidFill;
  params.fillKind = state.fillKind;
  params.colour = state.fillColour;
  switch (state.fillMethod) {
    case kInnerPoint: return M_AreaByInnerPoint(params);
    case kPickedCurves: return M_FillPickedCurves(state.fillKind, state.fillColour);
    case kTrace: return M_AreaByPickedPoints(params);
    default: return 0;
  }
}

}  // namespace

void psld() {
  AreaToolsMemory& state = areaToolsMemory();
  if (!state.fillColourSet) {
    state.fillColour.setRGB(210, 251, 254);
    state.fillColourSet = true;
  }
  int kind = state.fillKind;
  if (!M_GetInt(kChooseFillKind, state.fillKind, kind, 0)) return;
  state.fillKind = kind;
  if (kind != 0 && kind != 1) return;
  int method = state.fillMethod;
  if (!M_GetInt(kChooseFillMethod, state.fillMethod, method, 0)) return;
  state.fillMethod = method;
  if (kind == 1 && !M_LoadMPolygonEnabler()) return;
  if (method == kColour) {
    M_PickTrueColor(&state.fillColour);
    return;
  }
  while (fillOnce(state)) {}
}

}  // namespace rgix
