// addtxt, myscale, chgbg and SjBgbyTxt: number texts computed with, entities rescaled and number
// texts made elevation marks.
#include <optional>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/numbers/number_texts.h"
#include "object/tools/numbers/numbers_commands.h"
#include "object/tools/numbers/numbers_memory.h"
#include "object/tools/numbers/scaling.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"

namespace object {
namespace {

// The entities the planner selects with the prompt through the filter, in order; empty on cancel
// or when nothing was selected (rc tells which).
AcDbObjectIdArray selectWith(const wchar_t* prompt, resbuf* filterChain, int* rc = nullptr) {
  // The raw filter list goes straight into the holder, so each of the returns below leaves through
  // the holder's cleanup.
  ResbufChain filter(filterChain);
  const wchar_t* prompts[2] = {prompt, L""};
  SelectionSetGuard selection;
  // The $ in the mode string makes acedSSGet show the given pair of prompts, the first for adding
  // entities and the second for removing them.
  const int answer = acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name());
  if (rc) *rc = answer;
  if (answer != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

// Entries of a filter are otherwise combined with AND, and no entity has three types at once, so
// the -4 markers bracket them as alternatives.
resbuf* numberTextFilter() {
  return roadFilter({{-4, L"<OR"}, {0, L"TEXT"}, {0, L"ATTDEF"}, {0, L"MTEXT"}, {-4, L"OR>"}});
}

double textSize() {
  double h = 2.5;
  M_GetSysVar(L"TEXTSIZE", h);
  return h;
}

}  // namespace

// Ratio mode hands over to M_RatioNumbers, which does its own picking. For the other options the
// selection is read in order, folded by combineNumbers and placed in the look of the first text.
void addtxt() {
  int& option = numbersMemory().arithmetic;
  // The option refers into numbersMemory, so the answer given here becomes the default of the next
  // run.
  if (!M_GetInt(kArithmetic, option, option, 0)) return;
  if (option == kRatio) {
    M_RatioNumbers();
    return;
  }
  if (option < kAdd || option > kRatio) return;
  const AcDbObjectIdArray ids = selectWith(kSelectNumbers, numberTextFilter());
  if (ids.isEmpty()) return;
  // If the first entity is unreadable, the defaults of TextNumber stay: height 3.5, width factor 1
  // and a null style, which M_PlaceResultText does not set.
  TextNumber look;
  std::vector<std::optional<double>> numbers;
  for (int i = 0; i < ids.length(); ++i) {
    TextNumber number;
    if (!M_ReadTextNumber(ids[i], number)) {
      // The empty slot keeps the positions intact, because combineNumbers takes index 0 as the
      // start value. Dropping it would let the second number become the start: {unreadable, 4}
      // multiplied gives 0, not 4.
      numbers.emplace_back();
      continue;
    }
    if (i == 0) look = number;
    numbers.emplace_back(number.value);
  }
  M_PlaceResultText(combineNumbers(option, numbers), look.height, look.widthFactor, look.style,
                    option);
}

void myscale() {
  double& last = numbersMemory().scale;
  // The answer goes into a copy first, so that a refused factor of 0 or less never reaches the
  // remembered one.
  double factor = last;
  if (!M_GetReal(kScaleFactor, last, factor, 0) || factor <= 0) return;
  last = factor;
  const AcDbObjectIdArray ids = selectWith(kSelectToScale, roadFilter({{-4, L"<OR"},
                                                                       {0, L"INSERT"},
                                                                       {0, L"TEXT"},
                                                                       {0, L"CIRCLE"},
                                                                       {0, L"ELLIPSE"},
                                                                       {-4, L"OR>"}}));
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) scaleAboutBase(entity.get(), factor);
  }
}

// Rescales elevation marks in one of two ways: a typed number multiplies their present scale,
// while H asks for a height that becomes their scale. Enter repeats the remembered factor.
void chgbg() {
  double& last = numbersMemory().markScale;
  const double size = textSize();
  CString prompt;
  prompt.Format(L"%ls<%.2f>:", kMarkScaleOrHeight, last);
  acedInitGet(0, L"H h");
  double typed = 0;
  const int answer = acedGetReal(prompt.GetString(), &typed);
  double height = 0;
  bool heightMode = false;
  if (answer == RTKWORD) {
    if (!M_GetDist(kFontHeight, size, height, 0)) return;
    heightMode = true;
  } else if (answer == RTNORM) {
    last = typed;
  } else if (answer != RTNONE) {
    return;
  }
  // A factor of 1 would change nothing, so the command ends before asking for marks; height mode
  // goes on, whatever factor is remembered.
  if (!heightMode && last == 1) return;
  // The comma in the name pattern separates alternatives, so a block of either name matches.
  ResbufChain filter(roadFilter({{0, L"insert"}, {2, L"室内标高,室外标高"}}));
  const wchar_t* prompts[2] = {kSelectMarksOrAll, L""};
  SelectionSetGuard selection;
  const int rc = acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name());
  // Cancel has to leave before the next test, which would otherwise take it for an empty selection
  // and rescale every mark in the drawing.
  if (rc == RTCAN) return;
  if (rc != RTNORM && acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM)
    return;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForWrite);
    if (!reference) continue;
    const double sx = reference->scaleFactors().sx;
    // The X scale is the divisor in height mode.
    if (heightMode && sx == 0) continue;
    // M_ScaleBlockRef multiplies, so the wanted height is turned into a factor: at scale 2 a
    // height of 3 gives 1.5, and 2 * 1.5 is 3.
    M_ScaleBlockRef(reference.get(), heightMode ? height / sx : last);
  }
}

void SjBgbyTxt() {
  const AcDbObjectIdArray ids = selectWith(
      kSelectPlainNumbers,
      roadFilter({{-4, L"<OR"}, {0, L"text"}, {0, L"mtext"}, {0, L"attdef"}, {-4, L"OR>"}}));
  const CString layer = M_GetLayerText(L"DM-BG", 1);
  double h = 3.5;
  M_GetTextHgt(h);
  // An empty selection makes no pass here, so cancelling places no marks.
  for (AcDbObjectId id : ids) M_TextToElevMark(id, layer, h, 1);
}

}  // namespace object
