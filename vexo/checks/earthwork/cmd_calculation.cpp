// tfcal, the cut and fill of the whole grid, and tfcs, one square from four picked texts.
#include <vector>

#include "host/ed/entsel.h"
#include "host/ed/grread.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "vexo/checks/earthwork/calculation.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/earthwork_memory.h"

namespace vexo {
namespace {

constexpr double kSingleSquareSpacing = 20.0;
constexpr const wchar_t* kCornerPrompts[4] = {kPickUpperLeftDifference, kPickUpperRightDifference,
                                              kPickLowerRightDifference, kPickLowerLeftDifference};

// Unhighlights the picked texts in the reverse order of picking, on every exit.
class Highlighted {
 public:
  ~Highlighted() {
    for (auto it = names_.rbegin(); it != names_.rend(); ++it) acedRedraw(it->data(), 4);
  }
  void add(const ads_name name) {
    names_.push_back({name[0], name[1]});
    acedRedraw(names_.back().data(), 3);
  }

 private:
  std::vector<std::array<long, 2>> names_;
};

}  // namespace

void tfcal() {
  EarthworkMemory& memory = earthworkMemory();
  int mode = memory.calculationMode;
  if (!M_GetInt(kCalculationMode, memory.calculationMode, mode, 0)) return;
  memory.calculationMode = mode;
  TfLoadLayers();
  if (mode == 0) TfCalcRegular();
  if (mode == 1) TfCalcFine();
}

void tfcs() {
  TfLoadLayers();
  double spacing = kSingleSquareSpacing;
  const int asked = acedGetReal(kSquareSpacing, &spacing);
  if (asked == RTNONE) spacing = kSingleSquareSpacing;
  else if (asked != RTNORM) return;
  Highlighted picked;
  TfCorners corners{};
  CString string;  // a pick that is no text reuses the string of the pick before it
  for (int i = 0; i < 4; ++i) {
    ads_name name;
    ads_point at;
    if (acedEntSel(kCornerPrompts[i], name, at) != RTNORM) return;
    picked.add(name);
    CString area;
    TfReadText(name, string, area);
    corners[i] = TfLeadingNumber(string);
  }
  const TfSquareResult result = TfCalcSquare(spacing, corners);
  acutPrintf(L"\n填方量:+%.2f,挖方量:%.2f,填方面积:%.2f,挖方面积:%.2f", result.fillVolume,
             result.cutVolume, result.fillArea, result.cutArea);
}

}  // namespace vexo
