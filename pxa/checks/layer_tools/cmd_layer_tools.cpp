// DelLaynm, ColorRGB, Color256, HatchOutLn and ChgNormal.
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "pxa/checks/layer_tools/colour_chart.h"
#include "pxa/checks/layer_tools/del_layer_dlg.h"
#include "pxa/checks/layer_tools/layer_tools_commands.h"
#include "pxa/checks/layer_tools/layer_tools_memory.h"
#include "pxa/checks/layer_tools/parcel_hatches.h"
#include "pxa/common/module_resources.h"

namespace pxa {

void DelLaynm() {
  ModuleResources resources;
  CDelLayer dialog;
  dialog.DoModal();
}

void ColorRGB() {
  int number = 0;
  switch (acedGetInt(kColourNumber, &number)) {
    // Enter without a number prints the whole table; a cancel prints nothing.
    case RTNONE:
      acutPrintf(L"%s", colourTable().GetString());
      break;
    case RTNORM:
      acutPrintf(L"\n%s", colourText(number).GetString());
      break;
    default:
      break;
  }
}

void Color256() {
  drawColourFrame();
  // Counts from 0, and swatchPlace turns each number into a column and row, so the chart fills
  // column by column.
  for (int number = 0; number < kChartColumns * kSwatchesPerColumn; ++number) {
    const SwatchPlace place = swatchPlace(number);
    drawColourSwatch(L"0", place.column, place.row, number);
  }
}

void HatchOutLn() {
  const AcDbObjectIdArray hatches = allHatches();
  // Returns before the layer is made, so a drawing without hatches does not gain an empty one.
  if (hatches.isEmpty()) return;
  M_MakeLayer(kParcelOutlineLayer, 7, false);  // 0 when it is there already
  for (AcDbObjectId hatch : hatches) outlineParcelHatch(hatch, kParcelOutlineLayer);
}

void ChgNormal() {
  // A reference into the command memory: it is both the default offered and the place the answer
  // goes, so the next run offers the last choice.
  int& choice = layerToolsMemory().checkChoice;
  if (M_GetInt(kCheckChoice, choice, choice, 0) != 1) return;
  // No road check stands behind choice 1.
  if (choice == 0) hideConformingHatches(allHatches());
}

}  // namespace pxa
