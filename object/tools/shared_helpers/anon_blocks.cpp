#include "object/tools/shared_helpers/anon_blocks.h"

#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/entity_creation.h"

namespace object {
namespace {

// A copy of the entity for the block; null for what does not copy: a reference of a block with
// attribute definitions, or something that is no entity.
std::unique_ptr<AcDbEntity> copyFor(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity) return nullptr;
  if (auto* reference = AcDbBlockReference::cast(entity.get())) {
    Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
    if (block && block->hasAttributeDefinitions()) return nullptr;
  }
  std::unique_ptr<AcRxObject> copy(entity->clone());
  if (!AcDbEntity::cast(copy.get())) return nullptr;
  return std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(copy.release()));
}

// Fills a new anonymous block with copies of the entities: true when every one was copied. The
// block stays with what it got either way; its id is null when it could not be added.
bool fillNewBlock(AcDbDatabase* db, const AcDbObjectIdArray& ids, const AcGePoint3d& base,
                  AcDbObjectId& blockId) {
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
  if (!table) return false;
  auto record = std::make_unique<AcDbBlockTableRecord>();
  record->setName(L"*U");
  record->setOrigin(base);
  if (table->add(blockId, record.get()) != Acad::eOk) return false;
  Opened<AcDbBlockTableRecord> block(record.release());
  bool whole = true;
  for (AcDbObjectId id : ids) {
    std::unique_ptr<AcDbEntity> copy = copyFor(id);
    if (!copy || block->appendAcDbEntity(copy.get()) != Acad::eOk) {
      whole = false;
      continue;
    }
    copy.release()->close();
  }
  return whole;
}

}  // namespace

int M_MakeAnonBlock(const AcDbObjectIdArray& ids, const AcGePoint3d& base, const AcGePoint3d& at,
                    const AcGeScale3d& scale, double rotation, const CString& layer,
                    ads_name reference) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || ids.isEmpty()) return 0;
  AcDbObjectId blockId;
  if (!fillNewBlock(db, ids, base, blockId)) return 0;
  auto insert = std::make_unique<AcDbBlockReference>(at, blockId);
  insert->setDatabaseDefaults();
  insert->setScaleFactors(scale);
  insert->setRotation(rotation);
  if (!layer.IsEmpty()) insert->setLayer(layer.GetString());
  if (!M_Append(insert.get(), reference)) return 0;
  insert.release()->close();
  return 1;
}

int M_EntsToAnonBlock(const ads_name selection, const AcGePoint3d& base, ads_name reference) {
  const AcDbObjectIdArray ids = pxaSelectionSetIds(selection);
  if (!M_MakeAnonBlock(ids, base, base, AcGeScale3d(1, 1, 1), 0, CString(), reference)) return 0;
  for (AcDbObjectId id : ids)
    if (Opened<AcDbEntity> entity{id, AcDb::kForWrite}) entity->erase();
  return 1;
}

}  // namespace object
