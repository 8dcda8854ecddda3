// SetxzInfo: current-state records on boundaries by an inner point, picked polylines or a trace.
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/current_state/current_state.h"
#include "rgix/lines/current_state/current_state_commands.h"
#include "rgix/lines/current_state/current_state_memory.h"

namespace rgix {
namespace {

// Records every picked polyline; 1 when at least one was handled.
int recordPickedPolylines(const CString& textLayer, AcDbObjectId style, double factor) {
  AcDbObjectIdArray ids;
  if (pickEntities(kPickClosedPolylines, false, acutBuildList(RTDXF0, L"LWPOLYLINE", 0), ids) !=
      RTNORM)
    return 0;
  int handled = 0;
  for (AcDbObjectId id : ids) {
    ads_name name;
    acdbGetAdsName(name, id);
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!M_GetPlineByPline(name, points, bulges)) continue;
    M_EditXzInfo(points, bulges, textLayer, style, factor);
    ++handled;
  }
  return handled > 0 ? 1 : 0;
}

// One boundary by the method, recorded; 1 when the next one should be asked for.
int recordOnce(int method, const CString& textLayer, AcDbObjectId style, double factor) {
  if (method == 1) return recordPickedPolylines(textLayer, style, factor);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (method == 0 && !M_GetPlineByPt(points, bulges)) return 0;
  if (method == 2 && !M_GetPlineByLineOut(points, bulges)) return 0;
  if (method < 0 || method > 2) return 0;
  M_EditXzInfo(points, bulges, textLayer, style, factor);
  return 1;
}

}  // namespace

void SetxzInfo() {
  const double factor = M_XzScaleFactor();
  int& method = currentStateMemory().currentStateMethod;
  int answer = method;
  if (!M_GetInt(kChooseRecordOutline, method, answer, 0)) return;
  method = answer;
  const CString textLayer = M_GetLayerText(L"TX-DM", 1);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  while (recordOnce(method, textLayer, style, factor)) {}
}

}  // namespace rgix
