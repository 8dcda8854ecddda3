/*
 * Combines two closed curves by turning them into regions, running the Boolean operation on those
 * and converting what remains into polylines in the drawing. BoolCurves makes and combines the
 * regions, then hands the result to RegionToPlines. That function first fills the exploded pieces
 * with a temporary solid hatch and takes the hatch's closed outlines; only when this gives none
 * does it read the loops from the region itself.
 */
#include "text/tools/booleans/bool_curves.h"

#include <memory>
#include <vector>

#include "host/db/entity.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/entity_picks.h"
#include "text/common/hatch_outlines.h"

namespace text {
namespace {

using OwnedRegions = std::vector<std::unique_ptr<AcDbRegion>>;

// Takes over the raw regions, so that a later return in BoolCurves frees them without further
// code.
OwnedRegions own(const AcDbVoidPtrArray& regions) {
  OwnedRegions owned;
  for (void* region : regions) owned.emplace_back(static_cast<AcDbRegion*>(region));
  return owned;
}

// The host takes one closed boundary a hatch loop, so the solid hatch of a result of several
// pieces, or with a hole, has no loop: its outlines come from the region's loops instead.
int appendLoopPolylines(const AcDbRegion& region, AcDbObjectIdArray& outlines) {
  int made = 0;
  for (const Outline& loop : region.geometry().explode()) {
    std::unique_ptr<AcDbPolyline> polyline(polylineFromOutline(loop, region.plane()));
    if (!polyline) continue;
    polyline->setDatabaseDefaults();
    AcDbObjectId id;
    // A polyline that could not be appended is still held here and gets deleted; an appended one
    // belongs to the drawing and is only closed.
    if (!M_Append(polyline.get(), id)) continue;
    polyline.release()->close();
    outlines.append(id);
    made = 1;
  }
  return made;
}

}  // namespace

int BoolCurves(const AcDbCurve* first, const AcDbCurve* second, int operation,
               AcDbObjectIdArray& outlines) {
  if (!first || !second) return 0;
  AcDbVoidPtrArray curves, made;
  curves.append(const_cast<AcDbCurve*>(first));
  curves.append(const_cast<AcDbCurve*>(second));
  if (AcDbRegion::createFromCurves(curves, made) != Acad::eOk) {
    // Regions made before the failure are freed with this temporary.
    own(made);
    return 0;
  }
  const OwnedRegions regions = own(made);
  // A curve that gives no region, such as an open line paired with a circle, ends the work here.
  if (regions.size() < 2) return 0;
  // The result is written into regions[0], which is the region converted below.
  if (regions[0]->booleanOper(static_cast<AcDb::BoolOperType>(operation), regions[1].get()) !=
      Acad::eOk)
    return 0;
  return RegionToPlines(regions[0].get(), outlines);
}

int RegionToPlines(const AcDbRegion* region, AcDbObjectIdArray& outlines) {
  AcDbVoidPtrArray pieces;
  if (region->explode(pieces) != Acad::eOk) {
    for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
    return 0;
  }
  AcDbObjectIdArray appended;
  for (void* raw : pieces) {
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(raw));
    AcDbObjectId id;
    if (!M_Append(piece.get(), id)) continue;
    piece.release()->close();
    appended.append(id);
  }
  int made = 0;
  if (!appended.isEmpty()) {
    AcDbHatch solid;
    solid.setDatabaseDefaults();
    solid.setPattern(AcDbHatch::kPreDefined, L"SOLID");
    solid.appendLoop(AcDbHatch::kExternal, appended);
    solid.evaluateHatch();
    AcArray<AcDbObjectId> ids;
    AcArray<long> types;
    made = closedHatchOutlines(&solid, ids, types);
    for (AcDbObjectId id : ids) outlines.append(id);
  }
  // The pieces served only as the hatch's boundary, so they go whether or not outlines were found.
  eraseEntities(appended);
  if (!made && !region->isNull()) made = appendLoopPolylines(*region, outlines);
  return made;
}

}  // namespace text
