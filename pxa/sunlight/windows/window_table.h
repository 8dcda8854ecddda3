// The sunlight of window markers: both ends of every window analysed on their own, written as a
// table "窗日照分析表" on the result layer.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"
#include "pxa/sunlight/casters/sun_casters.h"

namespace pxa {

class CRizhao;

// A window marker: its number and floor.
struct WindowId {
  int number = 0, floor = 0;
};

// The sunlight text of one window end.
CString WindowEndText(const CRizhao& panel, const SunTally& tally, double step,
                      const std::vector<double>& run);
// The table's cells, the heads first, then one row per window ordered by number and floor (equal
// keys in the order given); the ends come two per window, left then right. Empty when the ends
// and ids do not agree in number.
CStringArray WindowCells(const CRizhao& panel, const SunCasterPoints& points,
                         const SunCasters& casters, const std::vector<AcGePoint3d>& ends,
                         const std::vector<WindowId>& ids);
// The table's title in the panel's time system.
CString WindowTableTitle(const CRizhao& panel);
// Asks the insertion point and appends the table. True when appended.
bool WindowTable(const CRizhao& panel, const SunCasterPoints& points, const SunCasters& casters,
                 const std::vector<AcGePoint3d>& ends, const std::vector<WindowId>& ids);

void WindowSunlight(CRizhao& panel);

}  // namespace pxa
