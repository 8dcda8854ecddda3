/*
 * Finds an entry in two steps, first the dictionary by its name among the drawing's named objects
 * and then the key inside it, and hands an xrecord's data over in a ResbufChain.
 */
#include "rgix/sheets/layouts/sheet_dictionary.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/db/xrecord.h"
#include "plandb/helpers/working_database.h"

namespace rgix {

int findSheetEntry(const CString& dictionary, const CString& key, AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  // The scope below closes the outer dictionary before the inner one is opened.
  AcDbObjectId dictId;
  {
    Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
    if (!named || named->getAt(dictionary, dictId) != Acad::eOk) return 0;
  }
  Opened<AcDbDictionary> sheets(dictId, AcDb::kForRead);
  return sheets && sheets->getAt(key, id) == Acad::eOk ? 1 : 0;
}

ResbufChain readSheetXrecord(const CString& dictionary, const CString& key) {
  AcDbObjectId id;
  if (!findSheetEntry(dictionary, key, id)) return ResbufChain();
  Opened<AcDbXrecord> record(id, AcDb::kForRead);
  resbuf* head = nullptr;
  if (record) record->rbChain(head);
  return ResbufChain(head);
}

}  // namespace rgix
