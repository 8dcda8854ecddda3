// Outlines of hatches, picked boundaries and parcels, their union, and parcel copies.
#include "rgix/common/parcel_outlines.h"

#include <cmath>
#include <memory>
#include <vector>

#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ge/region_outline.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/polygon_union.h"
#include "rgix/common/parcel_selection.h"

namespace rgix {

// Walks the flat loop list that M_GetHatchPline fills and appends the first loop with a positive
// count; what the caller's lists already hold stays in front.
int M_GetHatchOuterLoop(const AcDbHatch* hatch, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  AcArray<AcGePoint2d> loopPoints;
  AcArray<double> loopBulges;
  AcArray<int> loops;
  M_GetHatchPline(hatch, loopPoints, loopBulges, loops);
  // One index picks both a point and its bulge, so the two lists must be equally long.
  if (loopPoints.length() != loopBulges.length() || loops.length() < 3) return 0;
  // Each loop: a count (negative unless outer), then that many point indexes.
  for (int at = 0; at < loops.length();) {
    // With loops -2, 0, 1, 3, 2, 3, 4 the first count is passed over to position 3, where the
    // count 3 takes points 2, 3 and 4.
    const int count = loops[at];
    const int size = count < 0 ? -count : count;
    if (count > 0) {
      int taken = 0;
      for (int k = at + 1; k <= at + size && k < loops.length(); ++k) {
        const int index = loops[k];
        // An index outside the point list is dropped, so the outline can have fewer points than
        // its count says.
        if (index < 0 || index >= loopPoints.length()) continue;
        points.append(loopPoints[index]);
        bulges.append(loopBulges[index]);
        ++taken;
      }
      // The first outer loop decides the result: when none of its indexes was usable, later loops
      // are not tried.
      return taken > 0 ? 1 : 0;
    }
    at += size + 1;
  }
  return 0;
}

namespace {

// A loop of a hatch: its polyline, its outline sampled along arcs, and its area.
struct HatchLoop {
  // Keeps the exact vertices and bulges that go into the parcel; `sampled` serves only the
  // containment test.
  std::unique_ptr<AcDbPolyline> polyline;
  AcGePoint2dArray sampled;
  double area = 0;
};

// An outline of a hatch loop as a closed polyline: the loop's own polyline (a circle traced as
// two half arcs among them), or a closed edge's curve with its arcs as bulges.
std::unique_ptr<AcDbPolyline> closedOutline(std::unique_ptr<AcDbCurve> outline) {
  std::unique_ptr<AcDbPolyline> polyline;
  // The type is tested before release(), so a curve of another kind stays owned and is still freed
  // after its points are read.
  if (AcDbPolyline::cast(outline.get())) {
    polyline.reset(AcDbPolyline::cast(outline.release()));
  } else {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!M_GetCurve2dPts(outline.get(), points, bulges)) return nullptr;
    polyline = std::make_unique<AcDbPolyline>();
    for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(i, points[i], bulges[i]);
  }
  polyline->setClosed(true);
  return polyline;
}

// Every outline of the hatch's loops that encloses an area.
std::vector<HatchLoop> hatchLoops(const AcDbHatch* hatch) {
  std::vector<HatchLoop> loops;
  for (int i = 0; i < hatch->numLoops(); ++i)
    plandb::hatchLoopOutlines(*hatch, i, 2, [&](std::unique_ptr<AcDbCurve> outline, bool) {
      HatchLoop loop;
      loop.polyline = closedOutline(std::move(outline));
      // The negated comparison drops an area that is not a number as well as a zero one; a loop
      // that fails here is left out and the others still count.
      if (!loop.polyline || !M_GetArcPlineVertex(loop.polyline.get(), 1.0, loop.sampled) ||
          loop.polyline->getArea(loop.area) != Acad::eOk || !(std::fabs(loop.area) > 0))
        return;
      // The sign is dropped because liesInside compares areas as plain sizes.
      loop.area = std::fabs(loop.area);
      loops.push_back(std::move(loop));
    });
  return loops;
}

// Whether loop a lies inside the larger loop b: every vertex of a inside b or on it.
bool liesInside(const HatchLoop& a, const HatchLoop& b) {
  // The area must be strictly smaller, so two identical loops never lie inside each other and
  // containment cannot run in a circle.
  if (&a == &b || a.area >= b.area) return false;
  for (unsigned i = 0; i < a.polyline->numVerts(); ++i) {
    AcGePoint2d vertex;
    a.polyline->getPointAt(i, vertex);
    // A negative result means outside. The test runs against b's sampled outline because b's bare
    // vertices would cut its arcs off as chords; of a, only the vertices are tested.
    if (M_PtInPolygon(vertex, b.sampled) < 0) return false;
  }
  return true;
}

// Appends the polyline's vertices with their bulges.
void appendVertices(const AcDbPolyline& polyline, AcGePoint2dArray& points,
                    AcGeDoubleArray& bulges) {
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint2d vertex;
    double bulge = 0;
    polyline.getPointAt(i, vertex);
    polyline.getBulgeAt(i, bulge);
    points.append(vertex);
    bulges.append(bulge);
  }
}

plandb::Loop2d loopOf(const HatchLoop& loop) {
  plandb::Loop2d taken;
  appendVertices(*loop.polyline, taken.points, taken.bulges);
  return taken;
}

// The repeated end point is matched within 1e-4 rather than exactly, so small rounding differences
// still count as closed.
bool closesOnItself(const plandb::Loop2d& loop) {
  return loop.points.length() > 1 && loop.points.first().distanceTo(loop.points.last()) < 1e-4;
}

// The loop's vertices, its first point repeated at its end not counted.
int vertexCount(const plandb::Loop2d& loop) {
  return loop.points.length() - (closesOnItself(loop) ? 1 : 0);
}

// The loop with every arc cut at its middle into two (a closed loop's first point repeated at
// its end stays its end).
plandb::Loop2d arcsHalved(const plandb::Loop2d& loop) {
  plandb::Loop2d halved;
  const int n = loop.points.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& from = loop.points[i];
    const double bulge = loop.bulges[i];
    halved.points.append(from);
    OutlineArc arc;
    // No segment starts at the repeated end point; wrapping round would pair it with the first
    // point, which is the same place.
    if (i + 1 == n && closesOnItself(loop)) {
      halved.bulges.append(bulge);
      continue;
    }
    // A segment that yields no arc is copied unchanged, so a loop of straight segments comes back
    // with as many vertices as before.
    if (!bulgeArc(from, loop.points[(i + 1) % n], bulge, arc)) {
      halved.bulges.append(bulge);
      continue;
    }
    // A bulge is the tangent of a quarter of the arc's angle, so half the arc needs the tangent of
    // half that quarter: a half circle's bulge of 1 becomes about 0.414 on each side of the new
    // middle point.
    const double half = std::tan(std::atan(bulge) / 2);
    halved.bulges.append(half);
    halved.points.append(arc.pointAt(arc.sweep / 2));
    halved.bulges.append(half);
  }
  return halved;
}

}  // namespace

void M_AddLandHoles(AcdbPxaLand& land, const std::vector<plandb::Loop2d>& islands) {
  // Each island is copied, so the halving leaves the caller's list as it was.
  for (plandb::Loop2d island : islands) {
    // Two half arcs have 2 vertices and reach 4 after one pass. The limit on tries ends the loop
    // for an island without arcs, which halving cannot grow.
    for (int tries = 0; tries < 2 && vertexCount(island) < 3; ++tries) island = arcsHalved(island);
    land.addInpts(island.points, island.bulges);
  }
}

// Works from containment alone. Lying inside needs a smaller area, so the largest loop lies in no
// other, and 0 is returned only when no loop with an area was found.
int M_GetHatchRegion(const AcDbHatch* hatch, plandb::Loop2d& outline,
                     std::vector<plandb::Loop2d>& islands) {
  const std::vector<HatchLoop> loops = hatchLoops(hatch);
  // With `within` null, any loop around this one counts; otherwise only a loop that itself lies
  // inside `within` does, which is how a nested island is told from a direct one.
  auto inAny = [&](const HatchLoop& loop, const HatchLoop* within) {
    for (const HatchLoop& other : loops)
      if (&other != within && liesInside(loop, other) && (!within || liesInside(other, *within)))
        return true;
    return false;
  };
  for (const HatchLoop& outer : loops) {
    if (inAny(outer, nullptr)) continue;
    // The outline is replaced, whereas islands are added to whatever the list already holds.
    outline = loopOf(outer);
    // For loops A around B around C with areas 100, 40 and 10, A is the outline and B an island; C
    // is passed over because B lies between them.
    for (const HatchLoop& loop : loops)
      if (liesInside(loop, outer) && !inAny(loop, &outer)) islands.push_back(loopOf(loop));
    return 1;
  }
  return 0;
}

int M_PickBoundaryEntity(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  AcDbObjectIdArray ids;
  resbuf* kinds = acutBuildList(-4, L"<OR", RTDXF0, L"LWPOLYLINE", RTDXF0, L"HATCH", RTDXF0,
                                L"CIRCLE", RTDXF0, L"ELLIPSE", -4, L"OR>", 0);
  if (pickEntities(L"\n选择圆、椭圆、填充或闭合多段线:", true, kinds, ids) != RTNORM) return 0;
  Opened<AcDbEntity> entity(ids.first(), AcDb::kForRead);
  if (!entity) return 0;
  // The helpers append, so success is judged by growth and not by the list being filled.
  const int before = points.length();
  if (auto* polyline = AcDbPolyline::cast(entity.get())) {
    appendVertices(*polyline, points, bulges);
  } else if (auto* hatch = AcDbHatch::cast(entity.get())) {
    M_GetHatchOuterLoop(hatch, points, bulges);
  } else if (AcDbCircle::cast(entity.get()) || AcDbEllipse::cast(entity.get())) {
    M_GetCurve2dPts(AcDbCurve::cast(entity.get()), points, bulges);
  }
  return points.length() > before ? 1 : 0;
}

int M_UnionLandOutlines(const AcDbObjectIdArray& ids, AcGePoint2dArray& points,
                        AcGeIntArray& ranges) {
  // Owns the outlines that `polylines` only points to, so it must live until M_PolygonUnion has
  // returned.
  std::vector<std::unique_ptr<AcDbPolyline>> outlines;
  AcArray<const AcDbPolyline*> polylines;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    // An id that does not open as a parcel, or a parcel without an outline, is skipped and the
    // union is made of the rest.
    if (!land) continue;
    std::unique_ptr<AcDbPolyline> outline(land->getOutPline());
    if (!outline) continue;
    polylines.append(outline.get());
    outlines.push_back(std::move(outline));
  }
  return M_PolygonUnion(polylines, points, ranges);
}

// Clones the parcel, changes the clone while it is still outside the database and only then
// appends it, so the source is opened for reading only.
int M_CopyLandWithOutline(AcDbObjectId id, const AcGePoint2dArray& points,
                          const AcGeDoubleArray& bulges, AcDbObjectId* made) {
  std::unique_ptr<AcdbPxaLand> copy;
  {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) return 0;
    std::unique_ptr<AcRxObject> cloned(land->clone());
    // The clone is released from its first owner only once the cast is known to succeed; otherwise
    // `cloned` still frees it.
    if (AcdbPxaLand::cast(cloned.get())) copy.reset(AcdbPxaLand::cast(cloned.release()));
  }
  if (!copy) return 0;
  copy->removeZareapts();
  copy->setOutpts(points, bulges);
  AcDbObjectId appended;
  if (!M_Append(copy.get(), appended)) return 0;
  // Once appended, the copy belongs to the database and must be closed, not deleted; when M_Append
  // fails, the early return leaves it to the unique_ptr to free.
  copy.release()->close();
  if (made) *made = appended;
  return 1;
}

bool M_TakeSelectedPolylines(const OutlineTaker& take) {
  AcDbObjectIdArray ids;
  if (pickEntities(L"\n选择闭合多段线:", false, acutBuildList(RTDXF0, L"LWPOLYLINE", 0), ids) !=
      RTNORM)
    return false;
  for (AcDbObjectId id : ids) {
    ads_name name;
    // Fresh lists for each polyline, so that one outline does not run on into the next.
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    // A polyline that gives no outline is passed over without a message, so the result can be true
    // although `take` was never called.
    if (acdbGetAdsName(name, id) == Acad::eOk && M_GetPlineByPline(name, points, bulges))
      take(points, bulges);
  }
  return true;
}

}  // namespace rgix
