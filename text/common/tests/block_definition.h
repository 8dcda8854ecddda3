// A block definition holding one text, for the module's tests.
#pragma once

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/text.h"

namespace texttest {

// The id of the text in the new block definition of the name.
inline AcDbObjectId addBlockWithText(AcDbDatabase& db, const wchar_t* name, const wchar_t* string) {
  auto* block = new AcDbBlockTableRecord;
  block->setName(name);
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  table->add(block);
  auto* text = new AcDbText(AcGePoint3d(), string, AcDbObjectId(), 2.5, 0);
  AcDbObjectId id;
  block->appendAcDbEntity(id, text);
  text->close();
  block->close();
  return id;
}

}  // namespace texttest
