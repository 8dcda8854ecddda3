/*
 * Lets the user pick one road, and works out where a point falls on a curve and which way the
 * curve runs there. The two functions share no state: a caller takes the id from the pick, opens
 * the curve itself and asks for foot and angle. Both write their outputs only when they return 1.
 */
#include "object/road/widths/road_pick.h"

#include <memory>

#include "host/db/circularcurve.h"
#include "host/ed/grread.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"

namespace object {
namespace {

constexpr double kStep = 0.01;  // how far back along the road the direction is taken

}  // namespace

int M_PickRoadCenterLine(const CString& layer, AcDbObjectId& road) {
  ResbufChain filter(roadFilter({{8, layer}}));
  const wchar_t* prompts[2] = {kPickRoadCentreLine, L""};
  SelectionSetGuard selection;
  const int rc = acedSSGet(L":$:S", prompts, nullptr, filter.get(), selection.name());
  if (rc == RTCAN) return 0;
  if (rc != RTNORM) {
    int errorNumber = 0;
    M_GetSysVar(L"ERRNO", errorNumber);
    return errorNumber == 0 ? 2 : 0;
  }
  const AcDbObjectIdArray ids = pxaSelectionSetIds(selection.name());
  if (ids.isEmpty()) return 2;
  road = ids.first();
  return 1;
}

int M_GetFootAndAngle(const AcDbCurve* curve, const AcGePoint3d& p, double& angle,
                      AcGePoint3d& foot) {
  AcGePoint3d f;
  if (!curve || !M_GetClosestPoint(curve, p, f)) return 0;
  double d = 0;
  AcGePoint3d back;
  if (curve->getDistAtPoint(f, d) == Acad::eOk && d - kStep >= 0 &&
      curve->getPointAtDist(d - kStep, back) == Acad::eOk) {
    // Vector from the foot to the point 0.01 nearer the start: on a line from (0, 0) to (100, 0)
    // with the foot at 50, (-0.01, 0) gives pi.
    angle = (back - f).convert2d().angle();
  } else {
    // With less than 0.01 of curve behind the foot the circle is crossed ahead of it, so the
    // vector below runs from the crossing to the foot to keep pointing back.
    AcDbCircle circle(f, AcGeVector3d::kZAxis, kStep);
    AcGePoint3dArray crossings;
    M_IntersectWith(curve, &circle, AcDb::kOnBothOperands, crossings);
    if (crossings.isEmpty()) return 0;
    angle = (f - crossings.first()).convert2d().angle();
  }
  foot = f;
  return 1;
}

Highlighted::Highlighted(AcDbObjectId id) : id_(id) {
  ads_name name;
  if (acdbGetAdsName(name, id_) == Acad::eOk) acedRedraw(name, 3);
}

Highlighted::~Highlighted() {
  ads_name name;
  if (acdbGetAdsName(name, id_) == Acad::eOk) acedRedraw(name, 4);
}

}  // namespace object
