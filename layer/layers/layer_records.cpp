/*
 * Reaches layer records of the working drawing in table order or through a picked entity, and
 * selects entities by layer name. The callers' changes run as callbacks while the record is open,
 * and the record closes when its Opened goes out of scope.
 */
#include "layer/layers/layer_records.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/working_database.h"

namespace layer {

bool forEachLayer(AcDb::OpenMode mode, const std::function<void(AcDbLayerTableRecord*)>& visit) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return false;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return false;
  const std::vector<AcDbObjectId> ids = table->recordIds();  // erased ones do not open
  // Closed before the visits, so a callback does not run with the layer table held open; the loop
  // works from the copied ids.
  table.close();
  for (AcDbObjectId id : ids) {
    Opened<AcDbLayerTableRecord> layer(id, mode);
    if (layer) visit(layer.get());
  }
  return true;
}

bool changeLayerOf(const ads_name entity,
                   const std::function<void(AcDbLayerTableRecord*)>& change) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return false;
  Opened<AcDbEntity> ent(id, AcDb::kForRead);
  if (!ent) return false;
  Opened<AcDbLayerTableRecord> layer(ent->layerId(), AcDb::kForWrite);
  // The entity served to find its layer and is closed before the callback runs.
  ent.close();
  if (!layer) return false;
  change(layer.get());
  return true;
}

void setLayerFrozen(AcDbLayerTableRecord* layer, bool frozen) {
  AcDbDatabase* db = plandb::workingDatabase();
  // Freezing the current layer is passed over without a sign to the caller; thawing goes through
  // for any layer.
  if (frozen && db && layer->objectId() == db->clayer()) return;
  layer->setIsFrozen(frozen);
}

int selectLayerEntities(const CString& layerName, ads_name set) {
  // Group 8 of a selection filter takes wildcards: unescaped, a layer "A#1" would also match
  // "A21", since # stands for a digit.
  const std::wstring pattern = pxaEscapeWildcards(layerName.GetString());
  ResbufChain filter(acutBuildList(8, pattern.c_str(), 0));
  return acedSSGet(L"X", nullptr, nullptr, filter.get(), set);
}

}  // namespace layer
