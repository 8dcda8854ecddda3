/*
 * Keeps a list file of the block names in a symbol drawing, so that the names can be had without
 * opening the drawing. refreshSymbolList reads the drawing, replaces the caller's names and
 * rewrites the file, and readSymbolList takes them back from it. The file holds a header string, a
 * count and the names, an order that reader and writer share.
 */
#include "rgix/parcels/facilities/symbol_library.h"

#include <memory>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "plandb/helpers/layers.h"

namespace rgix {
namespace {

// The smallest stored name: an empty 8-bit string.
constexpr ULONGLONG kMinNameBytes = 1;

std::unique_ptr<AcDbDatabase> readDrawing(const CString& path) {
  // Built without a default drawing, as readDwgFile needs an empty database, and without a tie to
  // a document.
  auto db = std::make_unique<AcDbDatabase>(false, true);
  if (db->readDwgFile(path) != Acad::eOk) return nullptr;
  return db;
}

}  // namespace

plandb::ParameterFileRead readSymbolList(const CString& path, CStringArray& names) {
  names.RemoveAll();
  CStringArray read;
  const plandb::ParameterFileRead file = plandb::readParameterFile(path, [&](CArchive& ar) {
    CString header;
    ar >> header;
    int count = 0;
    if (!ar.ok() || header.CompareNoCase(kSymbolListHeader) != 0 ||
        !ar.readCount(count, kMinNameBytes))
      return false;
    for (int i = 0; i < count && ar.ok(); ++i) {
      CString name;
      ar >> name;
      read.Add(name);
    }
    return ar.ok();
  });
  // The names are gathered apart and copied only from a complete file, so a file cut off midway
  // gives none instead of a partial list.
  if (file.complete()) names.Copy(read);
  return file;
}

bool writeSymbolList(const CString& path, const CStringArray& names) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << CString(kSymbolListHeader) << int(names.GetSize());
    for (int i = 0; i < names.GetSize(); ++i) ar << names[i];
    // Closing flushes what the archive still buffers, so it must come before the bytes are taken
    // from memory.
    ar.Close();
  }
  const std::vector<BYTE>& bytes = memory.bytes();
  return writeFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool libraryBlockNames(const CString& drawing, CStringArray& names) {
  // Declared first and so destroyed last, after the table and the iterator that belong to it.
  const std::unique_ptr<AcDbDatabase> db = readDrawing(drawing);
  if (!db) return false;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
  Opened<AcDbBlockTable> blocks(table);
  names.RemoveAll();
  AcDbBlockTableIterator* walk = nullptr;
  blocks->newIterator(walk);
  for (std::unique_ptr<AcDbBlockTableIterator> it(walk); it && !it->done(); it->step()) {
    AcDbObjectId id;
    it->getRecordId(id);
    Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    const CString name = M_GetTableName(block.get());
    // A leading * marks model space, paper space and anonymous blocks, which are not symbols.
    if (block && !name.IsEmpty() && name[0] != L'*') names.Add(name);
  }
  return true;
}

bool refreshSymbolList(const CString& drawing, const CString& list, CStringArray& names,
                       bool* written) {
  CStringArray found;
  if (!libraryBlockNames(drawing, found)) return false;
  names.RemoveAll();
  names.Append(found);
  const bool done = writeSymbolList(list, names);
  if (written) *written = done;
  return true;
}

}  // namespace rgix
