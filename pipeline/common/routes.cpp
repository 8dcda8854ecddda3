/*
 * Turns the user's input into vertex lists: one list per selected curve, or a single traced path.
 * Both ways drop the bulges their helpers return, so a route carries points only.
 */
#include "pipeline/common/routes.h"

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/outlines.h"

namespace pipeline {

bool M_SelectCurveRoutes(std::vector<AcGePoint3dArray>& routes) {
  ResbufChain filter(acutBuildList(RTDXF0, L"LINE,LWPOLYLINE,POLYLINE", 0));
  SelectionSetGuard selection;
  // The $ mode of acedSSGet takes this pair: the first text prompts for adding objects, the second
  // for removing them.
  const wchar_t* prompts[2] = {kSelectRoutes, L""};
  AcDbObjectIdArray ids;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM ||
      !M_GetObjectIdsBySname(selection.name(), ids))
    return false;
  for (int i = 0; i < ids.length(); ++i) {
    AcGePoint3dArray route;
    AcGeDoubleArray bulges;
    Opened<AcDbCurve> curve(ids[i], AcDb::kForRead);
    if (curve && M_GetCurve3dPts(curve.get(), route, bulges)) routes.push_back(route);
  }
  return true;
}

bool M_TraceRoute(AcGePoint3dArray& route) {
  AcGePoint2dArray path;
  AcGeDoubleArray bulges;
  if (!M_GetPlineByLineOut(path, bulges)) return false;
  // The last point only closes the outline, so 5 traced points give a route of 4.
  for (int i = 0; i + 1 < path.length(); ++i) route.append(AcGePoint3d(path[i].x, path[i].y, 0));
  return true;
}

}  // namespace pipeline
