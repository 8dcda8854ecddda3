/*
 * Finds the closed area around a picked point among the curves of the current space, and turns
 * such an area into hatch loops. The first trace reads the curves into outlines and builds a
 * tracer from them; later traces on the same object reuse it, so curves drawn in between are not
 * seen. A trace fills BoundaryLoops, which pxaAppendTracedLoops then passes on as one external
 * loop and one plain loop per island.
 */
#include "host/commands/drawing/cmd_hatch_trace.h"

#include <memory>

#include "host/db/blocktable.h"
#include "host/db/curve_outline.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/sysvars.h"
#include "host/rx/resbuf.h"

namespace {

// The curves of the current space that lie flat in their own plane seen from above.
std::vector<Outline> currentSpaceOutlines() {
  std::vector<Outline> outlines;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return outlines;
  Opened<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForRead);
  if (!space) return outlines;
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (space->newIterator(raw) != Acad::eOk) return outlines;
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    Opened<AcDbCurve> curve(it->objectId(), AcDb::kForRead);
    if (!curve) continue;
    // Just the direction +Z passes: a curve whose normal is (0, 0, -1) is flat too, yet is skipped
    // like a tilted one.
    CurvePlane plane;
    if (curvePlaneOf(curve.get(), plane) != Acad::eOk ||
        !plane.normal.normal().isEqualTo(AcGeVector3d(0, 0, 1)))
      continue;
    Outline outline;
    if (curveToOutline(curve.get(), plane, outline, kRegionChordTolerance) == Acad::eOk &&
        outline.points.size() > 1)
      outlines.push_back(std::move(outline));
  }
  return outlines;
}

// Points and bulges are read by the same index, so an outline must hold a bulge for each of its
// points.
void appendLoop(AcDbHatch* hatch, Adesk::Int32 type, const Outline& loop) {
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (size_t i = 0; i < loop.points.size(); ++i) {
    vertices.append(loop.points[i]);
    bulges.append(loop.bulges[i]);
  }
  hatch->appendLoop(type, vertices, bulges);
}

}  // namespace

bool PxaSpaceTracer::trace(const AcGePoint3d& point, bool detectIslands, BoundaryLoops& found) {
  if (!tracer_) tracer_ = std::make_unique<BoundaryTracer>(currentSpaceOutlines());
  return tracer_->trace(AcGePoint2d(point.x, point.y), detectIslands, found) == Acad::eOk;
}

void pxaAppendTracedLoops(AcDbHatch* hatch, const BoundaryLoops& found) {
  appendLoop(hatch, AcDbHatch::kExternal, found.outer);
  for (const Outline& island : found.islands) appendLoop(hatch, AcDbHatch::kDefault, island);
}
