/*
 * Finds the colour an entity is drawn in by reading the entity first and going on to its layer's
 * record when the colour is ByLayer. The layer name passed back is also the key of that lookup.
 */
#include "object/tools/selection/effective_colour.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/helpers/layers.h"

namespace object {

int M_GetLayerColor(const CString& layer, AcCmColor& colour) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return 0;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  AcDbObjectId id;
  if (!table || table->getAt(layer.GetString(), id) != Acad::eOk) return 0;
  Opened<AcDbLayerTableRecord> record(id, AcDb::kForRead);
  if (!record) return 0;
  colour = record->color();
  return 1;
}

int M_GetEntTrueColor(const ads_name name, AcCmColor& colour, CString& layer) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return 0;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return 0;
  layer = M_GetEntLayer(entity.get());
  colour = entity->color();
  // The output still holds ByLayer here; when the lookup returns 0 it stays so.
  if (!colour.isByLayer()) return 1;
  return M_GetLayerColor(layer, colour);
}

}  // namespace object
