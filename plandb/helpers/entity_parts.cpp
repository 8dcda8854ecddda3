/*
 * Gives a temporary entity its owner's layer and only then has the host draw it, so the layer is
 * set before drawing.
 */
#include "plandb/helpers/entity_parts.h"

#include "host/gi/geometry.h"

namespace plandb {

void takeOwnerLayer(AcDbEntity& part, const AcDbEntity& owner) {
  const AcDbObjectId layer = owner.layerId();
  if (!layer.isNull()) part.setLayer(layer);
}

void drawAsPart(AcGiCommonDraw* draw, AcDbEntity& part, const AcDbEntity& owner) {
  if (!draw) return;
  takeOwnerLayer(part, owner);
  draw->rawGeometry()->draw(&part);
}

}  // namespace plandb
