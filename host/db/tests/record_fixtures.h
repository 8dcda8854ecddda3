// Records and entities added to a drawing by the tests: a named record of a symbol table, and an
// entity appended to a block.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/symboltable.h"

// A new record of that name in the table; its id.
template <class Record>
AcDbObjectId addNamedRecord(AcDbObjectId tableId, const wchar_t* name) {
  auto record = std::make_unique<Record>();
  record->setName(name);
  Opened<AcDbSymbolTable> table(tableId, AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record.get()), Acad::eOk) << name;
  record.release()->close();
  return id;
}

// Appends the entity to the block and closes it.
inline void appendToBlock(AcDbObjectId blockId, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
  AcDbObjectId id;
  ASSERT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
}
