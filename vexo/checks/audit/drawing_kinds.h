// The six kinds of planning drawing the check window audits, each a run of checks in a fixed
// order, and the text the result view shows of a run's findings.
#pragma once

#include "host/base/cstring.h"
#include "host/win/arrays.h"

namespace vexo {

enum DrawingKind : int {
  kLandStatus,   // 用地现状图
  kRoadPlan,     // 道路规划图
  kLandUsePlan,  // 用地规划图
  kIndexPlan,    // 控制指标图
  kWaterPlan,    // 给水排水图
  kPowerPlan,    // 电力电讯图
  kDrawingKindCount
};

// Empties the list, then runs the kind's checks in order, each appending its findings.
void RunDrawingKind(DrawingKind kind, CStringArray& findings);

// One line per finding: two ideographic spaces, the number from 1, "、", the finding, CR LF.
CString FindingsViewText(const CStringArray& findings);

}  // namespace vexo
