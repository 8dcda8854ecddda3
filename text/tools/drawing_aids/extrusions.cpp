/*
 * Turns closed outlines into solids, cutting out the outlines that lie inside larger ones. Copies
 * of the polylines become regions, the regions are sorted by falling area, and each is cut by the
 * smaller ones after it before it is extruded. A region that took area from a larger one is marked
 * and gets no solid of its own.
 */
#include "text/tools/drawing_aids/extrusions.h"

#include <utility>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/solid3d.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/box_overlap.h"

namespace text {
namespace {

struct Standing {
  std::unique_ptr<AcDbRegion> region;
  AcDbExtents box;
  double area = 0;
  bool alone = true;  // no larger region holds it as a hole
};

std::unique_ptr<AcDbRegion> copyOf(const AcDbRegion& region) {
  return std::unique_ptr<AcDbRegion>(AcDbRegion::cast(region.clone()));
}

// Largest first; among equal areas the one nearer the front.
void sortByArea(std::vector<Standing>& regions) {
  for (size_t i = 0; i < regions.size(); ++i) {
    size_t largest = i;
    for (size_t j = i + 1; j < regions.size(); ++j)
      if (regions[j].area > regions[largest].area) largest = j;
    if (largest != i) std::swap(regions[i], regions[largest]);
  }
}

}  // namespace

std::vector<std::unique_ptr<AcDbCurve>> closedCopies(const AcDbObjectIdArray& ids) {
  std::vector<std::unique_ptr<AcDbCurve>> copies;
  for (AcDbObjectId id : ids) {
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    if (!polyline) continue;
    std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(polyline->clone()));
    if (!copy) continue;
    copy->setClosed(true);
    copies.push_back(std::move(copy));
  }
  return copies;
}

int ExtrudeRegions(const std::vector<std::unique_ptr<AcDbCurve>>& curves, double height) {
  if (curves.empty()) return 0;
  AcDbVoidPtrArray pointers, made;
  // The array only borrows the curves; the caller's pointers keep owning them.
  for (const auto& curve : curves) pointers.append(curve.get());
  AcDbRegion::createFromCurves(pointers, made);
  std::vector<Standing> regions;
  for (void* raw : made) {
    // The caller owns the regions that createFromCurves makes, so each is taken over at once.
    Standing standing{std::unique_ptr<AcDbRegion>(static_cast<AcDbRegion*>(raw))};
    standing.region->getArea(standing.area);
    standing.region->getGeomExtents(standing.box);
    regions.push_back(std::move(standing));
  }
  // The loops below rely on this order: a region can only be a hole of one that comes before it.
  sortByArea(regions);
  int solids = 0;
  for (size_t i = 0; i < regions.size(); ++i) {
    if (!regions[i].alone) continue;
    // The cuts are made on a copy, so the stored region keeps its full outline.
    std::unique_ptr<AcDbRegion> body = copyOf(*regions[i].region);
    if (!body) continue;
    for (size_t j = i + 1; j < regions.size(); ++j) {
      // Regions that are already holes are passed over, and the box test spares a boolean
      // operation on regions that lie apart.
      if (!regions[j].alone || !boxesMeet(regions[i].box, regions[j].box)) continue;
      double before = 0, after = 0;
      body->getArea(before);
      // A boolean operation uses up its second operand, so a copy is handed over and the stored
      // region survives.
      std::unique_ptr<AcDbRegion> hole = copyOf(*regions[j].region);
      if (!hole || body->booleanOper(AcDb::kBoolSubtract, hole.get()) != Acad::eOk) continue;
      body->getArea(after);
      // Subtracting a region that does not overlap succeeds too, so only a smaller area proves a
      // hole. With nested areas 100, 16 and 4, the 16 cuts the first to 84; the 4 then lies in the
      // gap, changes nothing and becomes a solid itself.
      if (after < before) regions[j].alone = false;
    }
    solids += ExtrudeRegion(body.get(), height);
  }
  return solids > 0 ? 1 : 0;
}

int ExtrudeRegion(const AcDbRegion* region, double height) {
  // A region emptied by the cuts has nothing to extrude.
  if (region->isNull()) return 0;
  auto solid = std::make_unique<AcDb3dSolid>();
  if (solid->extrude(region, height, 0.0) != Acad::eOk) return 0;
  if (!M_Append(solid.get())) return 0;
  solid.release()->close();
  return 1;
}

}  // namespace text
