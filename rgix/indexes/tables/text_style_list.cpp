/*
 * Collects the working drawing's text styles as pairs of name and id; without a drawing or a
 * readable style table the list is empty.
 */
#include "rgix/indexes/tables/text_style_list.h"

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/working_database.h"

namespace rgix {

std::vector<TextStyleEntry> textStyleList() {
  std::vector<TextStyleEntry> styles;
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbTextStyleTable* table = nullptr;
  if (!db || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return styles;
  Opened<AcDbTextStyleTable> guard(table);
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbTextStyleTableRecord> record(id, AcDb::kForRead);
    std::wstring name;
    // Style records that only load a shape file have an empty name, so they are left out.
    if (record && record->getName(name) == Acad::eOk && !name.empty())
      styles.push_back({CString(name.c_str()), id});
  }
  return styles;
}

}  // namespace rgix
