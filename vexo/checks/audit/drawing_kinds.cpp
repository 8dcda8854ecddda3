/*
 * Maps a drawing kind to a list of check functions and runs them one after another on a shared
 * list of findings. The lists are function-local statics, built on first use and handed out by
 * reference. Since the checks append in turn, their order in a list is the order of the numbered
 * lines in the result view.
 */
#include "vexo/checks/audit/drawing_kinds.h"

#include <initializer_list>
#include <vector>

#include "vexo/checks/audit/layer_checks.h"
#include "vexo/checks/audit/parcel_checks.h"
#include "vexo/checks/audit/presence_checks.h"
#include "vexo/checks/audit/road_checks.h"

namespace vexo {
namespace {

using Check = void (*)(CStringArray&);
using Checks = std::vector<Check>;

// The checks every land-use kind runs.
const Checks& landChecks() {
  static const Checks checks = {CheckLayer,    CheckLayerColor, CheckText,
                                CheckRoadLine, CheckSymbol,     CheckLegend,
                                CheckLandLine, CheckPlanLine,   CheckLand};
  return checks;
}

const Checks& checksOf(DrawingKind kind) {
  static const Checks road = {CheckLayer,     CheckLayerColor, CheckText,        CheckRoadLine,
                              CheckSymbol,    CheckLegend,     CheckLandLine,    CheckPlanLine,
                              CheckRoadCoord, CheckRoadElev,   CheckRoadSlope,   CheckCurveRadius,
                              CheckRoadWidth, CheckSectSymbol, CheckSectDrawing, CheckRoadInfo};
  // Copies the shared land-use list before extending it, so landChecks itself stays at nine
  // entries and this one has eleven.
  static const Checks index = [] {
    Checks checks = landChecks();
    checks.push_back(CheckIndexArea);
    checks.push_back(CheckPeople);
    return checks;
  }();
  static const Checks water = {CheckLayer,  CheckLayerColor, CheckText,  CheckRoadLine, CheckSymbol,
                               CheckLegend, CheckPlanLine,   CheckSupwt, CheckDrain};
  static const Checks power = {CheckLayer,  CheckLayerColor, CheckText,  CheckRoadLine, CheckSymbol,
                               CheckLegend, CheckPlanLine,   CheckPower, CheckTelec};
  switch (kind) {
    case kRoadPlan: return road;
    case kIndexPlan: return index;
    case kWaterPlan: return water;
    case kPowerPlan: return power;
    // Serves kLandStatus and kLandUsePlan, and any value outside the enumeration.
    default: return landChecks();
  }
}

}  // namespace

void RunDrawingKind(DrawingKind kind, CStringArray& findings) {
  findings.RemoveAll();
  for (Check check : checksOf(kind)) check(findings);
}

CString FindingsViewText(const CStringArray& findings) {
  CString text;
  // The index is zero-based and the printed number is not: findings[0] is shown as "1、". An empty
  // list gives an empty text.
  for (int i = 0; i < findings.GetSize(); ++i)
    text.AppendFormat(L"\u3000\u3000%d、%s%s", i + 1, findings[i], L"\r\n");
  return text;
}

}  // namespace vexo
