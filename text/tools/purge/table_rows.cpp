/*
 * Ties each table kind to its radio button, texts and database getter, and uses that to list a
 * table or erase one record by name. Both functions hand ids to AcDbDatabase::purge, which takes
 * out those still in use, so what is left may go. A listing's mark holds only for the moment it
 * was made; erasing asks again.
 */
#include "text/tools/purge/table_rows.h"

#include <set>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/helpers/layers.h"

namespace text {

// The order is that of the buttons, not of the enum: kLayers is 3 but stands at index 0. Look
// entries up by kind, not by index.
const TableKindInfo kTableKinds[5] = {
    {1019, L"图层", kLayers, &AcDbDatabase::layerTableId, L"图层"},
    {1020, L"图块", kBlocks, &AcDbDatabase::blockTableId, L"图块"},
    {1021, L"字体", kTextStyles, &AcDbDatabase::textStyleTableId, L"字体"},
    {1022, L"线型", kLinetypes, &AcDbDatabase::linetypeTableId, L"线型"},
    {1023, L"标注", kDimStyles, &AcDbDatabase::dimStyleTableId, L"尺寸"},
};

const TableKindInfo& tableKindInfo(int kind) {
  for (const TableKindInfo& info : kTableKinds)
    if (info.kind == kind) return info;
  return kTableKinds[1];  // blocks, the kind a new dialog starts with
}

bool listTableRows(AcDbDatabase* db, int kind, bool judge, std::vector<TableRow>& rows) {
  rows.clear();
  if (!db) return false;
  AcDbObjectIdArray ids;
  {
    Opened<AcDbSymbolTable> table((db->*tableKindInfo(kind).table)(), AcDb::kForRead);
    if (!table) return false;
    for (const AcDbObjectId& id : table->recordIds())
      if (!id.isErased()) ids.append(id);
  }
  // One call judges every record as a call for each alone would: the filter looks only at what
  // uses a record.
  AcDbObjectIdArray unused = ids;
  // A purge that fails counts as nothing unused: the rows are still listed, without marks.
  if (!judge || db->purge(unused) != Acad::eOk) unused.setLogicalLength(0);
  std::set<AcDbObjectId> passed;
  for (int i = 0; i < unused.length(); ++i) passed.insert(unused[i]);
  // Walks ids rather than unused to keep the table order; a record that cannot be opened is left
  // out.
  for (int i = 0; i < ids.length(); ++i) {
    Opened<AcDbSymbolTableRecord> record(ids[i], AcDb::kForRead);
    if (record) rows.push_back({M_GetTableName(record.get()), passed.count(ids[i]) > 0});
  }
  return true;
}

bool eraseUnusedRecord(AcDbDatabase* db, int kind, const CString& name) {
  if (!db) return false;
  AcDbObjectId id;
  {
    Opened<AcDbSymbolTable> table((db->*tableKindInfo(kind).table)(), AcDb::kForRead);
    if (!table || table->getAt(name.GetString(), id) != Acad::eOk) return false;
  }
  AcDbObjectIdArray one{id};
  // Success alone is not enough: for a record in use the call succeeds and leaves the array empty.
  if (db->purge(one) != Acad::eOk || one.isEmpty()) return false;
  Opened<AcDbSymbolTableRecord> record(id, AcDb::kForWrite);
  return record && record->erase() == Acad::eOk;
}

}  // namespace text
