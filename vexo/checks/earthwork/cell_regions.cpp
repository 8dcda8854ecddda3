/*
 * Cuts a grid square against a parcel and stores the overlap as an earthwork cell. The square and
 * the parcel each become regions, the intersection is exploded into edges, a hatch over those
 * edges finds the loops, and the vertices of a single loop become the corners of the cell. Edges
 * and outlines have to be in the database for these steps, so each is appended first and erased
 * once read. TfRegionToPolylines clears away its own edges but leaves the outlines to its caller.
 */
#include "vexo/checks/earthwork/cell_regions.h"

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "vexo/checks/earthwork/earthwork_entities.h"

namespace vexo {
namespace {

// Deletes what an explode gave that was not handed on.
struct Pieces {
  AcDbVoidPtrArray items;
  ~Pieces() {
    for (void* item : items) delete static_cast<AcRxObject*>(item);
  }
};

// Appends the curves among the pieces (the rest is deleted): their ids.
AcDbObjectIdArray appendCurves(Pieces& pieces) {
  AcDbObjectIdArray ids;
  // The loop variable is a reference so that nulling it removes an appended curve from the array.
  // Otherwise the destructor of Pieces would delete an object that the database now owns.
  for (void*& item : pieces.items) {
    auto* curve = AcDbCurve::cast(static_cast<AcRxObject*>(item));
    if (!curve) continue;
    AcDbObjectId id;
    if (!M_Append(curve, id)) continue;
    item = nullptr;
    curve->close();
    ids.append(id);
  }
  return ids;
}

}  // namespace

AcGePoint2dArray TfSquareOutline(const AcGePoint2d& upperLeft, double s) {
  AcGePoint2dArray points;
  points.append(upperLeft);
  points.append(AcGePoint2d(upperLeft.x + s, upperLeft.y));
  // Y grows upward, so the lower corners subtract the side: (0,100) with side 20 gives (0,100),
  // (20,100), (20,80), (0,80).
  points.append(AcGePoint2d(upperLeft.x + s, upperLeft.y - s));
  points.append(AcGePoint2d(upperLeft.x, upperLeft.y - s));
  return points;
}

AcGePoint2dArray TfPolylineVertices(AcDbObjectId id) {
  AcGePoint2dArray points;
  Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
  if (!polyline) return points;
  for (unsigned i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint2d p;
    polyline->getPointAt(i, p);
    points.append(p);
  }
  return points;
}

std::vector<TfRegion> TfRegionsOf(const AcDbCurve& curve) {
  AcDbVoidPtrArray curves, made;
  // The array takes non-const pointers only. The curve still belongs to the caller; only the
  // regions in the second array pass to the result.
  curves.append(const_cast<AcDbCurve*>(&curve));
  std::vector<TfRegion> regions;
  if (AcDbRegion::createFromCurves(curves, made) != Acad::eOk) return regions;
  for (void* region : made) regions.emplace_back(static_cast<AcDbRegion*>(region));
  return regions;
}

std::unique_ptr<AcDbPolyline> TfClosedPolyline(const AcGePoint2dArray& points) {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setDatabaseDefaults();
  for (const AcGePoint2d& p : points) polyline->addVertexAt(polyline->numVerts(), p, 0, 0, 0);
  polyline->setClosed(true);
  return polyline;
}

int TfRegionToPolylines(const AcDbRegion& region, AcDbObjectIdArray& ids) {
  Pieces pieces;
  if (region.explode(pieces.items) != Acad::eOk) return 0;
  const AcDbObjectIdArray curves = appendCurves(pieces);
  int done = 0;
  if (!curves.isEmpty()) {
    // The hatch is a local tool that is never appended. Its loop is given by object ids, which is
    // why the exploded curves had to go into the database before it.
    AcDbHatch hatch;
    hatch.setDatabaseDefaults();
    hatch.setPattern(AcDbHatch::kPreDefined, L"SOLID");
    hatch.appendLoop(AcDbHatch::kExternal, curves);
    hatch.evaluateHatch();
    AcArray<AcDbObjectId> outlines;
    AcArray<long> types;
    done = M_GetHatchBoundId(&hatch, outlines, types);
    for (AcDbObjectId id : outlines) ids.append(id);
  }
  TfEraseAll(curves);
  return done;
}

void TfRegionToCell(const AcDbRegion& region) {
  AcDbObjectIdArray outlines;
  if (!TfRegionToPolylines(region, outlines)) return;
  if (outlines.length() == 1) {
    const AcGePoint2dArray corners = TfPolylineVertices(outlines[0]);
    auto cell = std::make_unique<AcdbPxaTF>();
    cell->setDatabaseDefaults();
    // The pointer gives the cell up only after a successful append. If the corners are refused or
    // the append fails, it still deletes the cell.
    if (cell->setPline(corners) == Acad::eOk && M_Append(cell.get())) cell.release()->close();
  }
  TfEraseAll(outlines);
}

void TfClipSquare(const AcDbPolyline& parcel, double spacing, const AcGePoint2d& upperLeft) {
  const std::unique_ptr<AcDbPolyline> square =
      TfClosedPolyline(TfSquareOutline(upperLeft, spacing));
  std::vector<TfRegion> squareRegions = TfRegionsOf(*square);
  std::vector<TfRegion> parcelRegions = TfRegionsOf(parcel);
  if (squareRegions.empty() || parcelRegions.empty()) return;
  // The intersection replaces the content of the square's region and uses up the parcel's, so the
  // parcel's regions are built anew for every square. Only the first region of each side takes
  // part.
  if (squareRegions[0]->booleanOper(AcDb::kBoolIntersect, parcelRegions[0].get()) != Acad::eOk)
    return;
  TfRegionToCell(*squareRegions[0]);
}

}  // namespace vexo
