/*
 * Has the host helper append a hatch's loops as outlines, then reopens each one for writing to
 * close it.
 */
#include "text/common/hatch_outlines.h"

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/hatch_boundaries.h"

namespace text {
namespace {

void closeOutline(AcDbObjectId id) {
  Opened<AcDbPolyline> outline(id, AcDb::kForWrite);
  if (!outline || outline->numVerts() < 3) return;
  AcGePoint2d first, last;
  outline->getPointAt(0, first);
  outline->getPointAt(outline->numVerts() - 1, last);
  // Five vertices with the fifth on the first become four; otherwise closing would add a
  // zero-length segment between the two.
  if (first.isEqualTo(last)) outline->removeVertexAt(outline->numVerts() - 1);
  outline->setClosed(true);
}

}  // namespace

int closedHatchOutlines(const AcDbHatch* hatch, AcArray<AcDbObjectId>& ids, AcArray<long>& types) {
  const int made = M_GetHatchBoundId(hatch, ids, types);
  for (AcDbObjectId id : ids) closeOutline(id);
  return made;
}

}  // namespace text
