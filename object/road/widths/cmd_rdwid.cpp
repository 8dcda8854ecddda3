// rdwid and rdwidm: width dimensions across road centre lines, in every stretch between
// crossings or at picked places.
#include "object/road/road_layers/road_layers.h"
#include "object/road/widths/road_runs.h"
#include "object/road/widths/width_dims.h"
#include "object/road/widths/widths_commands.h"
#include "object/road/widths/widths_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

// The mode, and with "精度设置(3)" the decimals and then the mode again. true with a mode to draw.
bool askWidthChoice(WidthChoice& choice) {
  if (!M_GetInt(kWidthDimMode, choice.mode, choice.mode, 0)) return false;
  if (choice.mode == 3) {
    if (!M_GetInt(kWidthDecimals, choice.decimals, choice.decimals, 0)) return false;
    choice.mode = 0;
    if (!M_GetInt(kWidthDimKind, 0, choice.mode, 0)) return false;
  }
  return choice.mode >= kRedLineWidth && choice.mode <= kAllWidths;
}

}  // namespace

void rdwid() {
  WidthChoice& choice = widthsMemory().rdwid;
  if (!askWidthChoice(choice)) return;
  const CString layer = M_GetLayerText(L"DM-DIM", 1);
  M_InitRoadLayers();
  dimEveryStretch(layer, roadCentreLines(), choice.decimals, choice.mode);
}

void rdwidm() {
  WidthChoice& choice = widthsMemory().rdwidm;
  if (!askWidthChoice(choice)) return;
  M_InitRoadLayers();
  const CString layer = M_GetLayerText(L"DM-DIM", 1);
  dimPickedRoads(layer, choice.decimals, choice.mode);
}

}  // namespace object
