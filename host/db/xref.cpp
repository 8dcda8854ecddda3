/*
 * Keeps the path and side database of external references in a map beside the block records, and
 * fills it by reading the files named. Attaching reads the file first and then makes the block;
 * loading takes the path from the map, finds the file, reads it and stores the side database.
 * Binding inserts the side drawing into the host and clears the path, which drops the entry. A set
 * of the files now being read, shared by readSide and acdbLoadXrefs, stops circular references.
 * Entries are keyed by the record's address, so an entry must go when its record does.
 */
#include "host/db/xref.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"

namespace {

// What an external reference block holds beside its record: the file and its side drawing.
struct XrefState {
  std::wstring path;
  // The map's hold on the side drawing; acdbBindXref takes a second one while it copies.
  std::shared_ptr<AcDbDatabase> side;
};

// Kept to the end of the run: records of drawings still open at exit may go after it.
std::map<const AcDbBlockTableRecord*, XrefState>& xrefStates() {
  static auto* states = new std::map<const AcDbBlockTableRecord*, XrefState>;
  return *states;
}

// The pointer survives changes to other entries, as std::map leaves its elements in place, but not
// the erasing of its own.
XrefState* stateOf(const AcDbBlockTableRecord* block) {
  auto found = xrefStates().find(block);
  return found == xrefStates().end() ? nullptr : &found->second;
}

// The drawings being read as side databases, so that a reference to itself stops.
std::set<std::wstring>& drawingsBeingLoaded() {
  static auto* loading = new std::set<std::wstring>;
  return *loading;
}

// The file that the filed path names, looked for as filed and then beside the host drawing.
std::wstring locate(const std::wstring& filed, const wchar_t* hostFolder) {
  const std::wstring folder = hostFolder ? hostFolder : L"";
  // For parts/bolt.dwg filed and a host folder /job, the order is parts/bolt.dwg,
  // /job/parts/bolt.dwg, /job/bolt.dwg.
  for (const CString& candidate : {CString(filed.c_str()), joinPath(folder.c_str(), filed.c_str()),
                                   joinPath(folder.c_str(), fileNameOf(filed.c_str()))}) {
    if (!candidate.IsEmpty() && fileExists(candidate)) return candidate.GetString();
  }
  // Nothing was found: the path goes on as filed, and the reader gives the error.
  return filed;
}

// A side database of the file, read while the file is marked as being read; why it could not
// be read in `why`.
Acad::ErrorStatus readSide(const std::wstring& path, std::shared_ptr<AcDbDatabase>& side,
                           std::wstring* why = nullptr) {
  // acdbLoadXrefs makes its key in the same way; if the two differed, a circle would go unnoticed.
  const std::wstring key = normalizePath(path.c_str()).GetString();
  // The insert fails when the file is already in the set. If A names B and B names A, then A is
  // marked while its references load, and the attempt to read A again from within B ends here.
  if (!drawingsBeingLoaded().insert(key).second) return Acad::eSelfReference;
  auto db = std::make_shared<AcDbDatabase>(false, true);
  Acad::ErrorStatus es = db->readDwgFile(path.c_str());
  // Taken out after a failure too, or later tries at this file would be answered with
  // eSelfReference.
  drawingsBeingLoaded().erase(key);
  if (es == Acad::eOk)
    side = std::move(db);
  else if (why)
    *why = db->fileErrorMessage();
  return es;
}

}  // namespace

// The reference is to the string in the map, so a caller that needs the path after the entry
// changes must copy it.
const std::wstring& acdbXrefPathName(const AcDbBlockTableRecord* block) {
  static const std::wstring none;
  const XrefState* state = stateOf(block);
  return state ? state->path : none;
}

void acdbFileXrefPath(const AcDbBlockTableRecord* block, const std::wstring& path) {
  if (path.empty()) {
    acdbForgetXref(block);
    return;
  }
  XrefState& state = xrefStates()[block];
  // The same path again keeps the side drawing already loaded.
  if (state.path == path) return;
  // Moved out so that the entry is complete, with its new path and no side, before the old
  // drawing's records reach into the map.
  std::shared_ptr<AcDbDatabase> old = std::move(state.side);
  state.path = path;
}  // the old side drawing goes here, its records forgetting their own references

void acdbForgetXref(const AcDbBlockTableRecord* block) {
  auto found = xrefStates().find(block);
  if (found == xrefStates().end()) return;
  // Left inside the entry, the drawing would be destroyed in the middle of the erase while its
  // records change the same map.
  std::shared_ptr<AcDbDatabase> side = std::move(found->second.side);
  xrefStates().erase(found);
}  // the side drawing goes once the entry is out of the map

Acad::ErrorStatus acdbSetXrefPathName(AcDbBlockTableRecord* block, const wchar_t* path) {
  if (!block) return Acad::eNullObjectPointer;
  if (Acad::ErrorStatus es = block->assertWriteEnabled(); es != Acad::eOk) return es;
  acdbFileXrefPath(block, path ? path : L"");
  return Acad::eOk;
}

AcDbDatabase* acdbXrefDatabaseOf(const AcDbBlockTableRecord* block) {
  const XrefState* state = stateOf(block);
  return state ? state->side.get() : nullptr;
}

AcDbDatabase* acdbXrefDatabase(AcDbObjectId block) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  return record ? acdbXrefDatabaseOf(record.get()) : nullptr;
}

Acad::ErrorStatus acdbLoadXref(AcDbObjectId block, const wchar_t* hostFolder) {
  std::wstring filed;
  {
    // This scope closes the record before the file is read and before it is opened again for
    // write.
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (!record) return record.status();
    filed = acdbXrefPathName(record.get());
  }
  if (filed.empty()) return Acad::eNotApplicable;
  std::shared_ptr<AcDbDatabase> side;
  if (Acad::ErrorStatus es = readSide(locate(filed, hostFolder), side); es != Acad::eOk) return es;
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
  if (!record) return record.status();
  xrefStates()[record.get()].side = side;
  return record->setOrigin(side->insbase());
}

Acad::ErrorStatus acdbLoadXrefs(AcDbDatabase* db, const wchar_t* hostFolder) {
  if (!db) return Acad::eNullObjectPointer;
  // The ids are gathered first, so that the table and the records are closed when acdbLoadXref
  // opens each block for write.
  std::vector<AcDbObjectId> xrefs;
  {
    Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForRead);
    if (!blocks) return blocks.status();
    for (AcDbObjectId id : blocks->recordIds()) {
      Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
      if (record && acdbIsXref(record.get())) xrefs.push_back(id);
    }
  }
  // The drawing itself is being read while its references load.
  const std::wstring self = normalizePath(db->originalFileName()).GetString();
  // False also when readSide has marked this file already; the mark is then readSide's to take
  // out, and erasing it here would let a circle through.
  const bool marked = !self.empty() && drawingsBeingLoaded().insert(self).second;
  Acad::ErrorStatus first = Acad::eOk;
  for (AcDbObjectId id : xrefs)
    if (Acad::ErrorStatus es = acdbLoadXref(id, hostFolder); es != Acad::eOk && first == Acad::eOk)
      first = es;
  if (marked) drawingsBeingLoaded().erase(self);
  return first;
}

Acad::ErrorStatus acdbAttachXref(AcDbDatabase* db, const wchar_t* path, const wchar_t* name,
                                 AcDbObjectId& block, std::wstring* why) {
  if (!db || !path || !*path || !name || !*name) return Acad::eInvalidInput;
  std::shared_ptr<AcDbDatabase> side;
  // Read before the block table is opened, so an unreadable file leaves the drawing untouched.
  if (Acad::ErrorStatus es = readSide(path, side, why); es != Acad::eOk) return es;
  Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForWrite);
  if (!blocks) return blocks.status();
  if (blocks->has(name)) return Acad::eDuplicateKey;
  auto* record = new AcDbBlockTableRecord;
  Acad::ErrorStatus es = record->setName(name);
  if (es == Acad::eOk) es = acdbSetXrefPathName(record, path);
  if (es == Acad::eOk) es = record->setOrigin(side->insbase());
  if (es == Acad::eOk) es = blocks->add(block, record);
  if (es != Acad::eOk) {
    // The table has not taken the record, so it is still this function's to delete.
    delete record;
    return es;
  }
  // The entry exists since acdbSetXrefPathName above; the side joins it once the block is in the
  // table.
  xrefStates()[record].side = std::move(side);
  record->close();
  return Acad::eOk;
}

Acad::ErrorStatus acdbBindXref(AcDbObjectId block) {
  std::shared_ptr<AcDbDatabase> side;
  std::wstring name;
  AcDbDatabase* db = nullptr;
  {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (!record) return record.status();
    const XrefState* state = stateOf(record.get());
    if (!state || !state->side) return Acad::eNotApplicable;
    // Holds the side drawing through the insert, whatever happens to the map entry meanwhile.
    side = state->side;
    name = record->nameRef();
    db = record->database();
  }
  AcDbObjectId defined;
  if (Acad::ErrorStatus es = db->insert(defined, name.c_str(), side.get()); es != Acad::eOk)
    return es;
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
  if (!record) return record.status();
  return acdbSetXrefPathName(record.get(), L"");
}

AcDbObjectId acdbShownBlock(AcDbObjectId block) {
  AcDbDatabase* side = acdbXrefDatabase(block);
  // The id belongs to the side database, not to the one that holds the block.
  return side ? side->modelSpaceId() : block;
}
