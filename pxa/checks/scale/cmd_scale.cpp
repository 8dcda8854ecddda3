// mypageScale: the drawing settings, status text, linetype dashes and annotation for a new scale;
// MyDimScale: chosen dimensions restyled; lldd: the layer key of a picked entity.
#include <array>

#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "pxa/checks/scale/annotation_sizes.h"
#include "pxa/checks/scale/restyle_dimension.h"
#include "pxa/checks/scale/scale_commands.h"
#include "pxa/checks/scale/scale_memory.h"
#include "pxa/checks/scale/scale_passes.h"

namespace pxa {
namespace {

// Metres on paper, so 1:1000 gives a text height of 3.50 in the drawing.
constexpr double kTextOnPaper = 0.0035;

// count says how many of the six lengths are in use. It cannot be read off the array, because
// unused places are 0 and 0 is also a valid length, a dot.
struct Dashes {
  const wchar_t* linetype;
  std::array<double, 6> lengths;
  int count;
};

constexpr Dashes kDashes[] = {
    {L"DASHDOT", {12.7, -6.35, 0, -6.35}, 4},
    {L"DIVIDE", {12.7, -6.35, 0, -6.35, 0, -6.35}, 6},
    {L"HIDDEN", {6.35, -3.175}, 2},
};

// A typed scale above 0 becomes the remembered one; Enter or a cancel keeps it.
double askScale() {
  // A reference, so the assignment in the loop updates the remembered scale itself.
  double& scale = scaleMemory().scale;
  CString prompt;
  prompt.Format(L"%s<%.0f>:", kNewSheetScale, scale);
  for (;;) {
    double typed = 0;
    if (acedGetReal(prompt, &typed) != RTNORM) return scale;
    if (typed > 0) return scale = typed;
    acutPrintf(L"\n数值须大于零!");
  }
}

void writeDrawingSettings(double scale) {
  CString text;
  text.Format(L"1:%.0f", scale);
  M_SetXrecord(L"图纸比例", text);
  text.Format(L"%.2f", scale * kTextOnPaper);
  M_SetXrecord(L"字体高度", text);
  M_SetXrecord(L"绘图单位", L"米");
  text.Format(L"比例1:%.0f", scale);
  M_SetSysVar(L"MODEMACRO", text);
  // LTSCALE multiplies the linetypes of the whole drawing. At 1 the dash lengths below and the
  // entities' own linetype scales act as written.
  M_SetSysVar(L"LTSCALE", 1.0);
  for (const Dashes& d : kDashes)
    SetLinetypeDashes(d.linetype, std::span<const double>(d.lengths.data(), d.count));
}

// The value of MyDimScale: a factor, or with H a text height; false when the command ends.
bool askDimensionSize(double& value, bool& isHeight) {
  acedInitGet(0, L"H h");
  const int answer = acedGetReal(kDimensionFactor, &value);
  if (answer == RTNORM) {
    isHeight = false;
    // Factor 1 would change nothing, so it ends the command before any selection.
    return value != 1.0;
  }
  // Enter lands here as well as a cancel, which makes the offered 1.0 mean no change.
  if (answer != RTKWORD) return false;
  double height = 0;
  M_GetTextHgt(height);
  isHeight = true;
  return M_GetDist(kDimensionTextHeight, height, value, 0) == 1;
}

}  // namespace

// A cancelled prompt does not stop the command: settings and passes run again at the remembered
// scale, which restores sizes after new annotation was added.
void mypageScale() {
  const double scale = askScale();
  writeDrawingSettings(scale);
  runScalePasses(scale);
}

void MyDimScale() {
  double value = 1.0;
  bool isHeight = false;
  if (!askDimensionSize(value, isHeight)) return;
  ResbufChain filter(acutBuildList(RTDXF0, L"DIMENSION", 0));
  SelectionSetGuard selection;
  // With ":$" the two strings are the prompts for adding and for removing; the second stays blank.
  const wchar_t* prompts[2] = {kPickDimensions, L""};
  const int picked = acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name());
  if (picked == RTCAN) return;
  // Any result other than a selection or a cancel, such as Enter, falls back to the dimensions of
  // the whole drawing.
  if (picked != RTNORM &&
      acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM)
    return;
  AcDbObjectIdArray ids;
  M_GetObjectIdsBySname(selection.name(), ids);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  acedSetStatusBarProgressMeter(L"正在处理", 0, ids.length());
  // The break is tested before each dimension; those already restyled keep their new look, and the
  // status bar is restored below either way.
  for (int i = 0; i < ids.length() && !acedUsrBrk(); ++i) {
    RestyleDimension(ids[i], value, style, isHeight);
    acedSetStatusBarProgressMeterPos(i + 1);
  }
  acedRestoreStatusBar();
}

void lldd() {
  ads_name entity;
  ads_point pick;
  if (acedEntSel(kPickEntity, entity, pick) != RTNORM) return;
  CString layer;
  M_GetObjLayer(entity, layer);
  // A layer without a key of its own shows its name in both places.
  acutPrintf(L"\n图层代码:%s  图层名称:%s", M_GetOldLayerText(layer), layer);
}

}  // namespace pxa
