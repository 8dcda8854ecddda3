/*
 * Moves a profile out of the way of the drawing. placeProfileClear collects the other entities'
 * boxes through othersOf, adds the run's own plan, and tests each with overlaps; one hit is enough
 * to shift the section point.
 */
#include "pipeline/selection/profile_place.h"

#include <algorithm>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/pipes/pipes.h"

namespace pipeline {
namespace {

constexpr double kGap = 7;  // two of the profile's text heights between the drawing and it

// Boxes that merely touch count as overlapping, because the comparisons include equality; z is
// ignored.
bool overlaps(const AcDbExtents& a, const AcDbExtents& b) {
  return a.minPoint().x <= b.maxPoint().x && b.minPoint().x <= a.maxPoint().x &&
         a.minPoint().y <= b.maxPoint().y && b.minPoint().y <= a.maxPoint().y;
}

// The extents of every other live entity of the run's space.
std::vector<AcDbExtents> othersOf(const plandb::PipeRun& run) {
  std::vector<AcDbObjectId> ids;
  {
    // The inner block closes the space record before the entities are opened; only the copied ids
    // outlive it.
    Opened<AcDbBlockTableRecord> space(run.ownerId(), AcDb::kForRead);
    if (!space) return {};
    ids = space->entityIds();
  }
  std::vector<AcDbExtents> boxes;
  for (const AcDbObjectId& id : ids) {
    if (id == run.objectId() || id.isErased()) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents box;
    if (entity && entity->getGeomExtents(box) == Acad::eOk && !box.isEmpty())
      boxes.push_back(box);
  }
  return boxes;
}

}  // namespace

bool placeProfileClear(plandb::PipeRun& run, const AcDbExtents& plan) {
  const AcDbExtents profile = run.profileExtents();
  if (profile.isEmpty() || plan.isEmpty()) return false;
  // The run's own plan stays drawn beside its profile.
  std::vector<AcDbExtents> others = othersOf(run);
  others.push_back(plan);
  if (std::none_of(others.begin(), others.end(),
                   [&](const AcDbExtents& box) { return overlaps(box, profile); }))
    return false;
  double lowest = plan.minPoint().y;
  for (const AcDbExtents& box : others) lowest = std::min(lowest, box.minPoint().y);
  AcGePoint3d origin;
  run.sectpt(origin);
  origin.x += plan.minPoint().x - profile.minPoint().x;
  // With lowest at -20 and the profile's top at 15, y changes by -20 - 7 - 15 = -42, which takes
  // the top from 15 to -27, one gap below the lowest box.
  origin.y += lowest - kGap - profile.maxPoint().y;
  run.setSectpt(origin);
  return true;
}

}  // namespace pipeline
