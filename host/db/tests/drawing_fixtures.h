// Small helpers for tests that build drawings: entities added to a block, layers, and a
// temporary folder removed at scope end.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"

// Adds a new entity to the block and closes it; its id.
inline AcDbObjectId appendToBlock(AcDbObjectId blockId, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  return id;
}

// A new record of that name in a symbol table, filled in by `fill` when given; its id.
template <class Table, class Record>
AcDbObjectId addRecord(AcDbObjectId tableId, const wchar_t* name, void (*fill)(Record*) = nullptr) {
  Opened<Table> table(tableId, AcDb::kForWrite);
  auto* record = new Record;
  record->setName(name);
  if (fill) fill(record);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  return id;
}

// A new record of that name in the table, whatever its kind; its id.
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

inline AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name) {
  return addRecord<AcDbLayerTable, AcDbLayerTableRecord>(db.layerTableId(), name);
}

// A new empty block of that name; its id.
inline AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name) {
  return addRecord<AcDbBlockTable, AcDbBlockTableRecord>(db.blockTableId(), name);
}

// A hatch over the triangle (x, y), (x + 0.8, y), (x + 0.4, y + 0.8); its pattern is the caller's.
inline AcDbHatch* newTriangleHatch(double x, double y) {
  auto* hatch = new AcDbHatch;
  AcGePoint2dArray corners;
  for (const AcGePoint2d& p :
       {AcGePoint2d(x, y), AcGePoint2d(x + 0.8, y), AcGePoint2d(x + 0.4, y + 0.8)})
    corners.append(p);
  hatch->appendLoop(AcDbHatch::kExternal, corners, AcGeDoubleArray());
  return hatch;
}

struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pxa_test_XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};
