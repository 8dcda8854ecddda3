/*
 * Works out one colour number for an entity, following its layer where the entity has no colour of
 * its own.
 */
#include "layer/layers/entity_colour.h"

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"

namespace layer {

int entityColourNumber(AcDbObjectId entity) {
  Opened<AcDbEntity> ent(entity, AcDb::kForRead);
  if (!ent) return -1;
  int colour = ent->colorIndex();
  // Index 256 means by layer.
  if (colour == 256) {
    Opened<AcDbLayerTableRecord> layer(ent->layerId(), AcDb::kForRead);
    colour = layer ? layer->color().colorIndex() : 0;
  }
  return colour > 255 || colour < 0 ? 0 : colour;
}

}  // namespace layer
