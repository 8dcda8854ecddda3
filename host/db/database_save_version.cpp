// Saving with a version named: the host has one drawing format, which the file gets whatever
// the version, and it keeps no backup of the file it replaces.
#include "host/db/database.h"

Acad::ErrorStatus AcDbDatabase::saveAs(const wchar_t* fileName, bool /*bakAndRename*/,
                                       AcDb::AcDbDwgVersion /*version*/) {
  return saveAs(fileName);
}
