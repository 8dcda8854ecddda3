/*
 * Finds a dictionary by name in the database's named-object dictionary, trying a read first and
 * opening for write only when the entry must be made.
 */
#include "host/db/nameddictionary.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/opened.h"

Acad::ErrorStatus acdbNamedDictionary(AcDbDatabase* db, const wchar_t* name, bool create,
                                      AcDbObjectId& id) {
  id.setNull();
  if (!db) return Acad::eNoDatabase;
  {
    // This read open must end with the block, since an object open for read refuses to open for
    // write.
    Opened<AcDbDictionary> root(db->namedObjectsDictionaryId(), AcDb::kForRead);
    if (!root) return root.status();
    if (root->getAt(name, id) == Acad::eOk) return Acad::eOk;
  }
  if (!create) return Acad::eKeyNotFound;
  Opened<AcDbDictionary> root(db->namedObjectsDictionaryId(), AcDb::kForWrite);
  if (!root) return root.status();
  auto* dict = new AcDbDictionary;
  if (Acad::ErrorStatus es = root->setAt(name, dict, id); es != Acad::eOk) {
    delete dict;
    return es;
  }
  return dict->close();
}
