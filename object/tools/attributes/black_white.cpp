/*
 * Saves the colour indexes of layers and entities as text before setting them to 7, and later
 * parses those texts to set the colours again. convertToBlack runs the two blacken functions,
 * whose lists go through writeRecords into xrecords; restoreColours runs the two restore
 * functions, which fetch the lists with readRecords. colourRecord and parseColourRecord are the
 * two ends of one text format and must change together. The flag tells isBlack which state the
 * drawing is in.
 */
#include "object/tools/attributes/black_white.h"

#include <cwchar>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/xrecord.h"
#include "plandb/helpers/drawing_settings.h"

namespace object {
namespace {

constexpr const wchar_t* kDictionary = L"pxa_dict";
constexpr const wchar_t* kFlag = L"blackflg";
constexpr const wchar_t* kLayerRecords = L"cvtlayblack";
constexpr const wchar_t* kEntityRecords = L"cvtentblack";
constexpr Adesk::UInt16 kBlack = 7;

// Entities are recorded by handle because a handle is saved with the drawing, while an object id
// holds only for the session. A 64-bit handle takes at most 16 hexadecimal digits, so 32
// characters hold it with its terminator.
CString handleText(AcDbObjectId id) {
  wchar_t text[32] = {};
  id.handle().getIntoAsciiBuffer(text, 32);
  return text;
}

std::vector<CString> blackenLayers(AcDbDatabase* db) {
  std::vector<CString> records;
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return records;
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (!layer) continue;
    std::wstring name;
    layer->getName(name);
    // The old index has to be read before setColor below; a layer 红 of colour 1 gives "红;1".
    // Layers already 7 are recorded too.
    records.push_back(colourRecord(name.c_str(), layer->color().colorIndex()));
    AcCmColor black;
    black.setColorIndex(kBlack);
    layer->setColor(black);
  }
  return records;
}

std::vector<CString> blackenEntities(AcDbDatabase* db) {
  std::vector<CString> records;
  Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
  if (!blocks) return records;
  for (AcDbObjectId blockId : blocks->recordIds()) {
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (!block) continue;
    for (AcDbObjectId id : block->entityIds()) {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      // Entities already 7 need no record: restoring leaves them as they are, and a run that
      // changes nothing returns an empty list. An entity without a handle could not be found
      // again, so its colour stays.
      if (!entity || entity->colorIndex() == kBlack || id.handle().isNull()) continue;
      records.push_back(colourRecord(handleText(id), entity->colorIndex()));
      entity->setColorIndex(kBlack, true);
    }
  }
  return records;
}

void restoreLayers(AcDbDatabase* db) {
  Opened<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
  if (!table) return;
  for (const CString& record : readRecords(db, kLayerRecords)) {
    CString name;
    int index = 0;
    AcDbObjectId id;
    // A layer renamed or removed since the conversion is not found by its name and is passed over.
    if (!parseColourRecord(record, name, index) || table->getAt(name, id) != Acad::eOk) continue;
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (!layer) continue;
    AcCmColor colour;
    colour.setColorIndex(static_cast<Adesk::UInt16>(index));
    layer->setColor(colour);
  }
}

void restoreEntities(AcDbDatabase* db) {
  for (const CString& record : readRecords(db, kEntityRecords)) {
    CString handle;
    int index = 0;
    AcDbObjectId id;
    if (!parseColourRecord(record, handle, index) ||
        db->getAcDbObjectId(id, false, AcDbHandle(handle.GetString())) != Acad::eOk)
      continue;
    if (Opened<AcDbEntity> entity{id, AcDb::kForWrite})
      entity->setColorIndex(static_cast<Adesk::UInt16>(index), true);
  }
}

}  // namespace

CString colourRecord(const CString& name, int index) {
  CString record;
  record.Format(L"%s;%d", name.GetString(), index);
  return record;
}

bool parseColourRecord(const CString& record, CString& name, int& index) {
  const int semicolon = record.Find(L';');
  if (semicolon < 0) return false;
  name = record.Left(semicolon);
  // wcstol gives 0 when no digits follow: "A;B;3" yields the name A and, from "B;3", the index 0.
  index = static_cast<int>(std::wcstol(record.Mid(semicolon + 1).GetString(), nullptr, 10));
  return true;
}

std::vector<CString> readRecords(AcDbDatabase* db, const wchar_t* key) {
  std::vector<CString> records;
  AcDbObjectId dictionaryId, recordId;
  {
    Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
    if (!named || named->getAt(kDictionary, dictionaryId) != Acad::eOk) return records;
  }
  {
    Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
    if (!dictionary || dictionary->getAt(key, recordId) != Acad::eOk) return records;
  }
  Opened<AcDbXrecord> xrecord(recordId, AcDb::kForRead);
  if (!xrecord) return records;
  resbuf* head = nullptr;
  xrecord->rbChain(head);
  ResbufChain chain(head);
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
    if (rb->restype == 1 && rb->resval.rstring) records.emplace_back(rb->resval.rstring);
  return records;
}

void writeRecords(AcDbDatabase* db, const wchar_t* key, const std::vector<CString>& records) {
  // Returning on an empty list keeps the xrecord of an earlier run.
  if (records.empty() || !db) return;
  // Sized once, so the links between elements stay valid; the strings are borrowed from the
  // records, which outlive the call to setFromRbChain.
  std::vector<resbuf> chain(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    chain[i].restype = 1;
    chain[i].resval.rstring = const_cast<wchar_t*>(records[i].GetString());
    chain[i].rbnext = i + 1 < records.size() ? &chain[i + 1] : nullptr;
  }
  auto xrecord = std::make_unique<AcDbXrecord>();
  // After a refusal the unique_ptr deletes the xrecord; once it is in the dictionary the database
  // owns it.
  if (!M_AddEntToDict(kDictionary, key, xrecord.get())) return;
  Opened<AcDbXrecord> added(xrecord.release());
  added->setFromRbChain(chain.data());
}

bool isBlack() {
  CString flag;
  return M_GetXrecord(kFlag, flag) && flag == L"1";
}

void convertToBlack(AcDbDatabase* db) {
  writeRecords(db, kLayerRecords, blackenLayers(db));
  writeRecords(db, kEntityRecords, blackenEntities(db));
  M_SetXrecord(kFlag, L"1");
}

void restoreColours(AcDbDatabase* db) {
  restoreLayers(db);
  restoreEntities(db);
  // The records are left in place; the flag is what stops unblack from applying them twice.
  M_SetXrecord(kFlag, L"0");
}

}  // namespace object
