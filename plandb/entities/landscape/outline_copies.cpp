/*
 * Copies each outline so that colour and layer can be set without touching the original, then
 * either draws the copy or hands it out; null outlines are skipped.
 */
#include "plandb/entities/landscape/outline_copies.h"

#include <memory>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"

namespace plandb::landscape {

void drawOutlineCopies(const std::vector<const AcDbPolyline*>& outlines, const AcDbEntity& owner,
                       AcGiWorldDraw* draw, AcDbVoidPtrArray& entities, std::intptr_t marker) {
  for (const AcDbPolyline* outline : outlines) {
    if (!outline) continue;
    std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(outline->clone()));
    if (!copy) continue;
    copy->setColor(owner.color());
    // When drawing, the copy is freed at the end of its turn and `entities` stays unchanged.
    if (draw) {
      draw->subEntityTraits().setTrueColor(owner.entityColor());
      draw->subEntityTraits().setFillType(kAcGiFillNever);
      draw->subEntityTraits().setSelectionMarker(marker);
      draw->rawGeometry()->pline(*copy);
    } else {
      copy->setLayer(owner.layerId());
      // Ownership passes to the caller here, as the array holds bare pointers.
      entities.append(copy.release());
    }
  }
}

}  // namespace plandb::landscape
