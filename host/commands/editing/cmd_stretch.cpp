// STRETCH: moves the stretch points that lie inside the last crossing window or polygon of the
// selection; an object wholly inside moves whole, one with no point inside stays.
#include <string>
#include <vector>

#include "host/commands/editing/editing_commands.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/ssprompt.h"
#include "host/ed/units.h"
#include "host/rx/print.h"

namespace {

// Counts the outline's edges to the right of p; an odd number means inside. In the square (0,0) to
// (4,4), (1,2) has the edge at x 4 on its right and is inside, while (5,2) has none. Comparing the
// two y tests counts a shared vertex once and skips level edges, which would divide by zero. z
// plays no part.
bool inside(const std::vector<PxaPoint2>& polygon, const AcGePoint3d& p) {
  bool in = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const PxaPoint2 &a = polygon[i], &b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

void stretch(AcDbObjectId id, const std::vector<PxaPoint2>& outline, const AcGeVector3d& offset) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return;
  AcGePoint3dArray points;
  if (entity->getStretchPoints(points) != Acad::eOk) return;
  AcDbIntArray moved;
  for (int i = 0; i < points.length(); ++i)
    if (inside(outline, points[i])) moved.append(i);
  if (moved.isEmpty()) return;
  // With each point inside, the object is moved as a whole; a line with one end inside has just
  // that end moved.
  if (moved.length() == points.length())
    entity->transformBy(AcGeMatrix3d::translation(offset));
  else
    entity->moveStretchPointsAt(moved, offset);
}

// The displacement: a base point and a second point, or one point taken as the displacement.
bool askDisplacement(AcGeVector3d& offset) {
  acedInitGet(0, L"Displacement");
  ads_point base, second;
  int rc = acedGetPoint(nullptr, L"\nSpecify base point or [Displacement] <Displacement>: ", base);
  if (rc == RTCAN) return false;
  // Enter and the keyword both lead to the displacement prompt, where Enter gives the zero vector.
  if (rc != RTNORM) {
    rc = acedGetPoint(nullptr, L"\nSpecify displacement <0.0000, 0.0000, 0.0000>: ", base);
    if (rc == RTCAN) return false;
    offset = rc == RTNORM ? pxaToPoint(base).asVector() : AcGeVector3d();
    return true;
  }
  rc = acedGetPoint(base, L"\nSpecify second point or <use first point as displacement>: ", second);
  if (rc == RTCAN) return false;
  // With base (3,4), a second point (10,4) gives the offset (7,0); Enter instead gives (3,4).
  offset = rc == RTNORM ? pxaToPoint(second) - pxaToPoint(base) : pxaToPoint(base).asVector();
  return true;
}

}  // namespace

namespace hostcmd {

void stretchCommand() {
  acutPrintf(L"\nSelect objects to stretch by crossing-window or crossing-polygon...");
  std::vector<PxaPoint2> outline;
  PxaSelectPrompts prompts;
  // Overwrites instead of collecting, so after several windows the last one is tested against all
  // selected objects, those of earlier windows included.
  prompts.crossingOutline = [&](const std::vector<PxaPoint2>& shape) { outline = shape; };
  std::vector<PxaSelectedEntity> selected;
  if (pxaAskSelection(prompts, nullptr, selected) != RTNORM) return;
  if (outline.empty()) {
    acutPrintf(L"\nYou must select with a crossing window or polygon to stretch.");
    return;
  }
  AcGeVector3d offset;
  if (!askDisplacement(offset)) return;
  for (const PxaSelectedEntity& e : selected) stretch(e.id, outline, offset);
}

}  // namespace hostcmd
