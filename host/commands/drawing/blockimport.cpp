/*
 * Brings a drawing file into another drawing as a block, through a temporary database that lasts
 * only for the call, and offers the lookup and emptying of block definitions that go with it.
 */
#include "host/commands/drawing/blockimport.h"

#include <string>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"

AcDbObjectId pxaBlockNamed(AcDbDatabase* db, const std::wstring& name) {
  AcDbObjectId id;
  Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
  // Without the table or the name, `id` keeps its initial null value, which is the answer for not
  // found.
  if (blocks) blocks->getAt(name.c_str(), id);
  return id;
}

void pxaClearBlock(AcDbObjectId block) {
  std::vector<AcDbObjectId> ids;
  {
    // The ids are copied and the record closed before its entities are opened for erasing.
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (record) ids = record->entityIds();
  }
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) entity->erase();
  }
}

Acad::ErrorStatus pxaInsertDrawingAsBlock(AcDbDatabase* target, const std::wstring& path,
                                          const std::wstring& name, AcDbObjectId& block,
                                          std::wstring& why) {
  // Built without default contents, because readDwgFile fills the database itself.
  AcDbDatabase source(false, true);
  if (Acad::ErrorStatus es = source.readDwgFile(path.c_str()); es != Acad::eOk) {
    why = source.fileErrorMessage();
    return es;
  }
  Acad::ErrorStatus es = target->insert(block, name.c_str(), &source);
  if (es != Acad::eOk) why = pxaNotBroughtIn(es);
  return es;
}

std::wstring pxaNotBroughtIn(Acad::ErrorStatus es) {
  return L"its drawing could not be brought in (" + std::wstring(Acad::errorStatusWords(es)) +
         L").";
}
