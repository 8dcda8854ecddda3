// brkpt and wedline: curves broken at crossings, two segments welded into one.
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/entity.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "object/tools/curves/curves_commands.h"
#include "object/tools/shared_helpers/intersection_points.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/repeated_points.h"

namespace object {
namespace {

// The curves brkpt breaks.
resbuf* curveFilter() {
  return acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"LWPOLYLINE", RTDXF0,
                       L"POLYLINE", RTDXF0, L"SPLINE", RTDXF0, L"ELLIPSE", RTDXF0, L"CIRCLE", -4,
                       L"OR>", 0);
}

// Breaks every curve that touches a square of 0.1 around the point there.
void M_BreakAtPoint(const AcGePoint3d& point) {
  const double d = 0.1 * std::cos(M_PI / 4);
  ads_point a = {point.x + d, point.y + d, point.z};
  ads_point b = {point.x - d, point.y - d, point.z};
  ResbufChain filter(curveFilter());
  SelectionSetGuard touching;
  if (acedSSGet(L"C", a, b, filter.get(), touching.name()) != RTNORM) return;
  ads_point at = {point.x, point.y, point.z};
  plandb::SavedModes modes;
  for (AcDbObjectId id : pxaSelectionSetIds(touching.name())) {
    ads_name curve;
    if (acdbGetAdsName(curve, id) != Acad::eOk) continue;
    acedCommand(RTSTR, L"_.break", RTENAME, curve, RTPOINT, at, RTPOINT, at, RTNONE);
  }
}

// The crossings of every pair of selected curves, neither extended.
bool M_CurvePairInters(AcGePoint3dArray& points) {
  ResbufChain filter(curveFilter());
  const wchar_t* prompts[2] = {kSelectSegments, L""};
  SelectionSetGuard curves;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), curves.name()) != RTNORM) return false;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(curves.name());
  for (int i = 0; i < ids.length(); ++i)
    for (int j = i + 1; j < ids.length(); ++j) M_InterPtsOfIds(ids[i], ids[j], points);
  return true;
}

// The picked entity, or a null id.
AcDbObjectId pick(const wchar_t* prompt) {
  ads_name name;
  ads_point at;
  AcDbObjectId id;
  if (acedEntSel(prompt, name, at) == RTNORM) acdbGetObjectId(id, name);
  return id;
}

// The first line takes in the second when all four ends lie on one line: its far end moves to
// the end of the second farthest from it. False when they are not welded.
bool weldLines(AcDbLine* first, const AcDbLine* second) {
  const AcGePoint3d a1 = first->startPoint(), b1 = first->endPoint();
  const AcGePoint3d a2 = second->startPoint(), b2 = second->endPoint();
  const AcGeVector3d along = b1 - a1;
  if (!along.isParallelTo(b2 - a1) || !along.isParallelTo(a2 - a1)) return false;
  const double d[4] = {a1.distanceTo(a2), a1.distanceTo(b2), b1.distanceTo(a2), b1.distanceTo(b2)};
  int far = 0;
  for (int i = 1; i < 4; ++i)
    if (d[i] > d[far]) far = i;
  for (int i = 0; i < 4; ++i)
    if (i != far && d[i] == d[far]) return false;  // no strictly largest distance
  const AcGePoint3d target = (far == 0 || far == 2) ? a2 : b2;
  if (far < 2)
    first->setEndPoint(target);
  else
    first->setStartPoint(target);
  return true;
}

// Two arcs of one circle: the first takes the second over the smaller gap between them.
bool weldArcs(AcDbArc* first, const AcDbArc* second) {
  if (!first->center().isEqualTo(second->center()) || first->radius() != second->radius())
    return false;
  auto wrapped = [](double angle) { return angle < 0 ? angle + 2 * M_PI : angle; };
  const double gapA = wrapped(second->startAngle() - first->endAngle());
  const double gapB = wrapped(first->startAngle() - second->endAngle());
  if (gapA < gapB)
    first->setEndAngle(second->endAngle());
  else
    first->setStartAngle(second->startAngle());
  return true;
}

}  // namespace

void brkpt() {
  acedInitGet(0, L"M m");
  ads_point at;
  const int rc = acedGetPoint(nullptr, kBreakPoint, at);
  if (rc == RTNORM) {
    M_BreakAtPoint(AcGePoint3d(at[0], at[1], at[2]));
    return;
  }
  if (rc != RTKWORD) return;
  AcGePoint3dArray points;
  if (!M_CurvePairInters(points)) return;
  M_DelMultPts(points);
  for (const AcGePoint3d& point : points) M_BreakAtPoint(point);
}

void wedline() {
  const AcDbObjectId firstId = pick(kFirstSegment);
  if (firstId.isNull()) return;
  if (Opened<AcDbEntity> shown{firstId, AcDb::kForRead}) shown->highlight();
  const AcDbObjectId secondId = pick(kSecondSegment);
  if (Opened<AcDbEntity> shown{firstId, AcDb::kForRead}) shown->unhighlight();
  if (secondId.isNull() || secondId == firstId) return;
  Opened<AcDbEntity> first(firstId, AcDb::kForWrite);
  Opened<AcDbEntity> second(secondId, AcDb::kForWrite);
  if (!first || !second) return;
  bool welded = false;
  if (auto* line = AcDbLine::cast(first.get()); line && AcDbLine::cast(second.get()))
    welded = weldLines(line, AcDbLine::cast(second.get()));
  else if (auto* arc = AcDbArc::cast(first.get()); arc && AcDbArc::cast(second.get()))
    welded = weldArcs(arc, AcDbArc::cast(second.get()));
  if (welded) second->erase();
}

}  // namespace object
