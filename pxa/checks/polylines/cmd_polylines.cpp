// TriPln, sldoutln, RevCurve and DelPinepts: each a selection with its filter, then the work on
// every entity picked.
#include <algorithm>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/terrain.h"
#include "pxa/checks/polylines/polyline_tools.h"
#include "pxa/checks/polylines/polylines_commands.h"

namespace pxa {
namespace {

constexpr double kDefaultMinimumAngle = 20;
constexpr int kMeterSteps = 200;

// The entities picked with the prompt through the filter; empty when nothing was picked.
AcDbObjectIdArray pick(const wchar_t* prompt, const resbuf* filter) {
  AcDbObjectIdArray ids;
  SelectionSetGuard selection;
  // With ":$" acedSSGet takes two prompts, one for adding and one for removing entities; the
  // second is left blank.
  const wchar_t* prompts[2] = {prompt, L""};
  if (acedSSGet(L":$", prompts, nullptr, filter, selection.name()) == RTNORM)
    M_GetObjectIdsBySname(selection.name(), ids);
  return ids;
}

// The chain owns the filter list and outlives the call to pick, which only borrows it.
AcDbObjectIdArray pickKind(const wchar_t* prompt, const wchar_t* kind) {
  ResbufChain filter(acutBuildList(RTDXF0, kind, 0));
  return pick(prompt, filter.get());
}

// Draws the triangles of one closed polyline as separate lines. The polyline is closed again
// before any line is made, as only its sampled points are needed.
void triangulate(AcDbObjectId id) {
  AcGePoint3dArray points, triangles;
  {
    Opened<AcDbCurve> polyline(id, AcDb::kForRead);
    AcGeDoubleArray bulges;
    if (!polyline || !M_GetCurve3dPts(polyline.get(), points, bulges)) return;
  }
  // Copied before points goes to M_GetTrianglePts, so that the centroid test has the polygon in
  // its own order whatever that call does to points.
  const AcGePoint3dArray outline = points;
  if (!M_GetTrianglePts(points, triangles)) return;
  // Three points in a row form a triangle, and the bound i + 2 leaves out an incomplete last
  // group.
  for (int i = 0; i + 2 < triangles.length(); i += 3) {
    const AcGePoint3d &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
    // The triangulation can fill the notches of a concave outline; those triangles are dropped
    // here.
    if (CentroidOutside(a, b, c, outline)) continue;
    M_MakeLine(L"0", a, b);
    M_MakeLine(L"0", b, c);
    M_MakeLine(L"0", a, c);
  }
}

}  // namespace

void TriPln() {
  for (AcDbObjectId id : pickKind(kPickClosedPolylines, L"LWPOLYLINE")) triangulate(id);
}

void sldoutln() {
  for (AcDbObjectId id : pickKind(kPickSolids, L"SOLID")) {
    Opened<AcDbSolid> solid(id, AcDb::kForWrite);
    // The solid is erased only once its outline is in the drawing, so a failure loses nothing.
    if (solid && SolidToOutline(solid.get())) solid->erase();
  }
}

void RevCurve() {
  // The -4 entries join the tests with OR; group 2 is the block name, which lets in references to
  // that block only.
  ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"LWPOLYLINE", 2, L"箭头",
                                   -4, L"OR>", 0));
  for (AcDbObjectId id : pick(kPickToReverse, filter.get())) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) ReverseEntity(entity.get());
  }
}

void DelPinepts() {
  double minimum = kDefaultMinimumAngle;
  // Any result but 1 ends the command before anything is picked.
  if (M_GetReal(kMinimumAngle, kDefaultMinimumAngle, minimum, 0) != 1) return;
  const AcDbObjectIdArray ids = pickKind(kPickPolylines, L"LWPOLYLINE");
  // The meter moves and the user's break is polled once per step: 1000 polylines give a step of 5,
  // 100 give the least step, 2.
  const int step = std::max(2, ids.length() / kMeterSteps);
  acedSetStatusBarProgressMeter(L"正在处理", 0, ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    if (i % step == 0) {
      acedSetStatusBarProgressMeterPos(i);
      // A break keeps the polylines already done and still reaches the restoring of the status
      // bar.
      if (acedUsrBrk()) break;
    }
    Opened<AcDbPolyline> polyline(ids[i], AcDb::kForWrite);
    if (polyline) DropFlatVertices(polyline.get(), minimum);
  }
  acedRestoreStatusBar();
}

}  // namespace pxa
