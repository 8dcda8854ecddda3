/*
 * Keeps a block of generated graphics in step with its owner: a fill empties and reuses the block
 * the caller names, or adds a new one and hands back its id, and erasing follows the owner both
 * ways.
 */
#include "host/db/anonymous_block.h"

#include <string>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"

bool acdbIsOwnAnonymousBlock(AcDbObjectId block, const wchar_t* prefix) {
  if (block.isNull() || block.isErased()) return true;
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  // A record that does not open counts as own too. Searching backwards from position 0 can match
  // only at the start, so "*D12" passes for "*D" and "A*D" does not.
  return !record || (record->isAnonymous() && record->nameRef().rfind(prefix, 0) == 0);
}

Acad::ErrorStatus acdbFillAnonymousBlock(AcDbDatabase* db, const wchar_t* prefix,
                                         AcDbObjectId& block,
                                         std::vector<std::unique_ptr<AcDbEntity>>& shapes) {
  if (!db) return Acad::eNotInDatabase;
  AcDbBlockTableRecord* record = nullptr;
  if (!block.isNull() && !block.isErased() &&
      acdbOpenObject(record, block, AcDb::kForWrite) == Acad::eOk) {
    for (AcDbObjectId id : record->entityIds())
      if (Opened<AcDbEntity> old(id, AcDb::kForWrite); old) old->erase();
  } else {
    Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    if (!table) return table.status();
    auto made = std::make_unique<AcDbBlockTableRecord>();
    // The record count is just a first guess at a free number: with 5 records and "*D5" taken, the
    // name becomes "*D6".
    for (std::size_t n = table->recordIds().size();; ++n) {
      std::wstring name = prefix + std::to_wstring(n);
      if (!table->has(name.c_str())) {
        made->setName(name.c_str());
        break;
      }
    }
    AcDbObjectId id;
    // Until the table has taken the record, `made` owns it and frees it on this early return.
    if (Acad::ErrorStatus es = table->add(id, made.get()); es != Acad::eOk) return es;
    record = made.release();
    block = id;
  }
  // A refused shape stays owned by the vector; an accepted one is released and closed, which
  // leaves a null entry behind.
  for (auto& shape : shapes)
    if (record->appendAcDbEntity(shape.get()) == Acad::eOk) shape.release()->close();
  record->close();
  return Acad::eOk;
}

void acdbEraseOwnBlock(AcDbObjectId block, bool erasing) {
  AcDbObject* record = nullptr;
  // The last argument lets an erased record open, without which unerasing could not reach it.
  if (acdbOpenAcDbObject(record, block, AcDb::kForWrite, true) == Acad::eOk) {
    record->erase(erasing);
    record->close();
  }
}
