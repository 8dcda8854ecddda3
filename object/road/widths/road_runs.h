// The two ways the width and symbol commands go over roads: every centre line of the drawing in
// every stretch between crossings, or picked centre lines at picked places.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"

namespace object {

// The lines, arcs and polylines of the centre-line layer, in drawing order.
AcDbObjectIdArray roadCentreLines();
// M_DimRoadStretches on each road with its crossings of the others, under the progress meter
// "正在处理"; Esc stops after the road in hand.
void dimEveryStretch(const CString& layer, const AcDbObjectIdArray& roads, int decimals, int mode);
inline constexpr const wchar_t* kPickDimPlace = L"\n点取标注位置:";
// Until the user is done: a centre line picked, highlighted, and M_DimRoadAtPoint at the point
// picked for it (kPickDimPlace).
void dimPickedRoads(const CString& layer, int decimals, int mode);

}  // namespace object
