/*
 * Turns table records and materials into lists of names, and converts between an object's id and
 * its position in such a list. The fill functions read the working drawing, while the id lookups
 * search the database they are given. Because a list keeps names and no ids, a position means
 * something only with the list it was taken from, and going back to an id is a fresh lookup by
 * name.
 */
#include "property/framework/record_lists.h"

#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/material.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/helpers/layers.h"

namespace property {
namespace {

AcDbDatabase* workingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// A kind outside the four gives a null id here and a null class below, which the callers test
// before they open or compare anything.
AcDbObjectId tableIdOf(AcDbDatabase* database, int kind) {
  switch (kind) {
    case kTextStyles: return database->textStyleTableId();
    case kBlocks: return database->blockTableId();
    case kLayers: return database->layerTableId();
    case kLinetypes: return database->linetypeTableId();
    default: return AcDbObjectId::kNull;
  }
}

AcRxClass* recordClassOf(int kind) {
  switch (kind) {
    case kTextStyles: return AcDbTextStyleTableRecord::desc();
    case kBlocks: return AcDbBlockTableRecord::desc();
    case kLayers: return AcDbLayerTableRecord::desc();
    case kLinetypes: return AcDbLinetypeTableRecord::desc();
    default: return nullptr;
  }
}

int positionOf(const CString& name, const NameList& names, int missing) {
  // The first match wins: "road" sought in {"Road", "ROAD"} gives 0.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].CompareNoCase(name) == 0) return int(i);
  return missing;
}

}  // namespace

NameList recordNames(AcDbDatabase* database, int kind, bool withStarNames) {
  NameList names;
  if (!database) return names;
  const AcDbObjectId tableId = tableIdOf(database, kind);
  if (tableId.isNull()) return names;
  Opened<AcDbSymbolTable> table(tableId, AcDb::kForRead);
  if (!table) return names;
  AcDbSymbolTableIterator* walk = nullptr;
  if (table->newIterator(walk) != Acad::eOk) return names;
  // The caller owns the iterator newIterator allocates; this frees it on leaving the function.
  std::unique_ptr<AcDbSymbolTableIterator> owned(walk);
  for (; !walk->done(); walk->step()) {
    AcDbObjectId id;
    if (walk->getRecordId(id) != Acad::eOk) continue;
    Opened<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
    if (!record) continue;
    const CString name = M_GetTableName(record.get());
    // Positions count kept names only: from "*A", "*B", "Door", Door is at 2 with star names and
    // at 0 without. An empty name is kept either way.
    if (withStarNames || name.Left(1) != L"*") names.push_back(name);
  }
  return names;
}

int recordPosition(AcDbObjectId record, int kind, const NameList& names, int missing) {
  Opened<AcDbSymbolTableRecord> opened(record, AcDb::kForRead);
  AcRxClass* recordClass = recordClassOf(kind);
  // The class test keeps a record of another table from matching merely by name, such as a layer
  // named like a text style.
  if (!opened || !recordClass || !opened->isKindOf(recordClass)) return missing;
  return positionOf(M_GetTableName(opened.get()), names, missing);
}

AcDbObjectId recordIdAt(AcDbDatabase* database, int kind, const NameList& names, int position) {
  if (position < 0 || position >= int(names.size()) || !database) return AcDbObjectId::kNull;
  const AcDbObjectId tableId = tableIdOf(database, kind);
  if (tableId.isNull()) return AcDbObjectId::kNull;
  Opened<AcDbSymbolTable> table(tableId, AcDb::kForRead);
  AcDbObjectId id;
  if (!table || table->getAt(names[position], id) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

void fillCachedRecordNames(int kind, NameList& names) {
  // Once filled, the list is not refreshed here, so records added later stay out of it; a list
  // that came back empty is tried again on the next call.
  if (names.empty()) names = recordNames(workingDrawing(), kind, false);
}

int cachedRecordPosition(AcDbObjectId record, int kind, const NameList& names) {
  // 0 therefore means either the first name or a record that is not listed.
  return recordPosition(record, kind, names, 0);
}

int FillRecordNames(int kind, NameList& names) {
  if (AcDbDatabase* database = workingDrawing()) names = recordNames(database, kind, true);
  return int(names.size());
}

int FindRecordIndex(AcDbObjectId record, int kind, const NameList& names) {
  return recordPosition(record, kind, names, -1);
}

int FillMaterialNames(NameList& names) {
  // Cleared before the drawing is looked for, so a failure leaves an empty list, whereas
  // FillRecordNames keeps its old names when there is no drawing.
  names.clear();
  AcDbDatabase* database = workingDrawing();
  AcDbDictionary* dictionary = nullptr;
  if (!database || database->getMaterialDictionary(dictionary, AcDb::kForRead) != Acad::eOk)
    return 0;
  Opened<AcDbDictionary> opened(dictionary);
  std::unique_ptr<AcDbDictionaryIterator> walk(dictionary->newIterator());
  for (; !walk->done(); walk->next()) names.push_back(CString(walk->name()));
  return int(names.size());
}

int FindMaterialIndex(AcDbObjectId material, const NameList& names) {
  Opened<AcDbMaterial> opened(material, AcDb::kForRead);
  if (!opened) return -1;
  // Compares the material's own name with the dictionary keys FillMaterialNames collected.
  return positionOf(CString(opened->name()), names, -1);
}

AcDbObjectId GetMaterialIdAt(AcDbDatabase* database, const NameList& names, int position) {
  if (position < 0 || position >= int(names.size()) || !database) return AcDbObjectId::kNull;
  AcDbDictionary* dictionary = nullptr;
  if (database->getMaterialDictionary(dictionary, AcDb::kForRead) != Acad::eOk)
    return AcDbObjectId::kNull;
  Opened<AcDbDictionary> opened(dictionary);
  AcDbObjectId id;
  if (dictionary->getAt(names[position], id) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

}  // namespace property
