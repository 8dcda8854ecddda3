/*
 * Finds a block by name in the working drawing and, when it is missing, copies it in from a
 * library drawing. M_GetLibBlock builds the library's path and hands over to libraryBlockFrom,
 * which reads the library into a separate database, cuts out the one block and inserts it. A block
 * already in the drawing wins, so its definition is not refreshed from the library.
 */
#include "plandb/helpers/library_blocks.h"

#include <memory>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/working_database.h"

namespace {

bool findBlock(AcDbDatabase* db, const CString& name, AcDbObjectId& id) {
  Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
  return blocks && blocks->getAt(name.GetString(), id) == Acad::eOk;
}

}  // namespace

int M_GetLibBlock(CString library, CString block, AcDbObjectId& id) {
  CString folder;
  if (!plandb::workingDatabase() || block.IsEmpty()) return 0;
  AcDbObjectId inDrawing;
  // Tested before the data folder is asked for, so a block already present is found even without
  // that folder.
  if (findBlock(plandb::workingDatabase(), block, inDrawing)) {
    id = inDrawing;
    return 1;
  }
  if (!M_GetPxaDataDir(folder)) return 0;
  return plandb::libraryBlockFrom(folder + library + L".dwg", block, id);
}

namespace plandb {

int libraryBlockFrom(const CString& libraryPath, const CString& block, AcDbObjectId& id) {
  AcDbDatabase* db = workingDatabase();
  if (!db || block.IsEmpty()) return 0;
  if (findBlock(db, block, id)) return 1;
  // Created without default contents, as readDwgFile needs, and without a document.
  AcDbDatabase source(false, true);
  AcDbObjectId inLibrary;
  if (source.readDwgFile(libraryPath.GetString()) != Acad::eOk ||
      !findBlock(&source, block, inLibrary))
    return 0;
  // The block alone, as a drawing of its own, defines the block of the same name here.
  AcDbDatabase* written = nullptr;
  if (source.wblock(written, inLibrary) != Acad::eOk || !written) return 0;
  // The database made by wblock belongs to the caller, so it is freed on every return from here.
  std::unique_ptr<AcDbDatabase> alone(written);
  AcDbObjectId made;
  if (db->insert(made, block.GetString(), alone.get(), true) != Acad::eOk) return 0;
  id = made;
  return 1;
}

}  // namespace plandb
