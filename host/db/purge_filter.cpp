// AcDbDatabase::purge: which records the drawing still uses.
#include <set>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dimension.h"
#include "host/db/leader.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"

namespace {

// What one entity names.
void addUsedBy(const AcDbEntity& entity, std::set<AcDbObjectId>& used) {
  // Ids go in as they come; the set absorbs repeats, so many entities on one layer cost one entry.
  used.insert(entity.layerId());
  used.insert(entity.linetypeId());
  if (const AcDbBlockReference* ref = AcDbBlockReference::cast(&entity))
    used.insert(ref->blockTableRecord());
  if (const AcDbText* text = AcDbText::cast(&entity)) used.insert(text->textStyle());
  if (const AcDbMText* mtext = AcDbMText::cast(&entity)) used.insert(mtext->textStyle());
  if (const AcDbDimension* dimension = AcDbDimension::cast(&entity))
    used.insert(dimension->dimensionStyle());
  if (const AcDbLeader* leader = AcDbLeader::cast(&entity)) used.insert(leader->dimensionStyle());
}

// Starts from the drawing's current settings and fixed records, then adds what the entities of
// each block name. Blocks are scanned whether or not anything refers to them: if an unreferenced
// block A holds a reference to B, B counts as used as long as A is among the table's records.
std::set<AcDbObjectId> usedRecords(AcDbDatabase& db) {
  std::set<AcDbObjectId> used{db.layerZero(),       db.clayer(),          db.celtype(),
                              db.byLayerLinetype(), db.byBlockLinetype(), db.continuousLinetype(),
                              db.textstyle(),       db.dimstyle(),        db.modelSpaceId(),
                              db.paperSpaceId()};
  // The standard text and dimension styles stay, as layer 0 does.
  for (AcDbObjectId tableId : {db.textStyleTableId(), db.dimStyleTableId()}) {
    Opened<AcDbSymbolTable> table(tableId, AcDb::kForRead);
    AcDbObjectId standard;
    // A missing table or a missing Standard record adds nothing and is no error.
    if (table && table->getAt(L"Standard", standard) == Acad::eOk) used.insert(standard);
  }
  Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForRead);
  for (const AcDbObjectId& blockId : blocks ? blocks->recordIds() : std::vector<AcDbObjectId>{}) {
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (!block) continue;
    // Layouts and anonymous blocks belong to the drawing's own machinery.
    if (block->isLayout() || block->isAnonymous()) used.insert(blockId);
    for (const AcDbObjectId& id : block->entityIds()) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      if (entity) addUsedBy(*entity.get(), used);
    }
  }
  Opened<AcDbLayerTable> layers(db.layerTableId(), AcDb::kForRead);
  for (const AcDbObjectId& id : layers ? layers->recordIds() : std::vector<AcDbObjectId>{}) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    // The linetype of a layer counts as used even when the layer itself does not.
    if (layer) used.insert(layer->linetypeObjectId());
  }
  return used;
}

}  // namespace

// Narrows the caller's list to the ids that may go, in their given order. It erases nothing; that
// is left to the caller.
Acad::ErrorStatus AcDbDatabase::purge(AcDbObjectIdArray& ids) {
  // Leaves before the scan, which opens the entities of all the blocks.
  if (ids.isEmpty()) return Acad::eOk;
  const std::set<AcDbObjectId> used = usedRecords(*this);
  AcDbObjectIdArray unused;
  // Ids already erased or belonging to another database are dropped too, since the scan says
  // nothing about them.
  for (int i = 0; i < ids.length(); ++i)
    if (!used.count(ids[i]) && !ids[i].isErased() && ids[i].database() == this)
      unused.append(ids[i]);
  ids = unused;
  return Acad::eOk;
}
