/*
 * Gives picked road centre lines their codes and has their side lines drawn. Each curve is first
 * turned into a polyline; its two widths are then read from its xdata and the code is written
 * beside them, and the widths as numbers become the four offset distances. A curve that fails at
 * one of these steps is skipped, and the loop goes on with the next.
 */
#include "object/road/offsetting/road_offsets.h"

#include <cwchar>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "object/road/road_data/road_ids.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

struct RoadWidths {
  CString red, carriageway;
};

// Writes the road id text when the line carries both widths: true with them.
bool recode(const ads_name line, const CString& roadId, RoadWidths& widths) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, line) != Acad::eOk) return false;
  Opened<AcDbCurve> curve(id, AcDb::kForWrite);
  if (!curve) return false;
  if (!M_GetXdata(curve.get(), kRedWidthKey, widths.red) ||
      !M_GetXdata(curve.get(), kCarriagewayKey, widths.carriageway))
    return false;
  // Written before the widths are looked at as numbers, so a line with a width of 0 still gets its
  // new code.
  M_AddXdata(curve.get(), kRoadCodeKey, roadId);
  return true;
}

// Text that doesn't start with a number gives 0, which the caller's width test then drops.
double number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

void offsetRoadCentreLines(const AcDbObjectIdArray& curves, const CString& prefix) {
  for (int i = 0; i < curves.length(); ++i) {
    // The position counts skipped curves too, so codes can have gaps.
    const CString roadId = roadIdText(prefix, static_cast<unsigned>(i));
    ads_name line;
    RoadWidths widths;
    if (!centrePolyline(curves[i], line) || !recode(line, roadId, widths)) continue;
    const double red = number(widths.red), carriageway = number(widths.carriageway);
    if (red <= 0 || carriageway <= 0) continue;
    // Widths of red 30 and carriageway 16 give 8, 8, 15, 15.
    offsetSideLines(line, roadId, {carriageway / 2, carriageway / 2, red / 2, red / 2});
  }
}

}  // namespace object
