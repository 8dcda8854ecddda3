// Road classes: per road code from the road centre lines, or from a red-line width.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"

namespace rgix {

// 1 快速路, 2 主干道, 3 次干道, 4 支路, 5 其它道路, 0 none.
enum RoadClass {
  kNoRoadClass = 0,
  kExpressway,
  kMainRoad,
  kSecondaryRoad,
  kBranchRoad,
  kOtherRoad
};

// A whole-drawing selection filter: LWPOLYLINE, LINE or ARC on the layer, its name matched as it
// stands (wildcard characters escaped). The caller releases it.
resbuf* roadCurveFilter(const CString& layer);

// 5 below 15, 4 below 25, 3 below 40, else 2.
int M_RoadClassByWidth(double width);

// Appends (road code, class) for each centre line on the layer of "DL-ZX" that carries "RD-COD"
// and "RD-TYP" (which decides) or "RD-HXK". 1 when an entry was appended.
int M_GetRoadClassTable(CStringArray& codes, AcGeIntArray& classes);

}  // namespace rgix
