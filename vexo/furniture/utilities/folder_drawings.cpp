/*
 * Walks a folder and turns its drawings into blocks of the host's working database. The walk hands
 * each matching file to the single-drawing insert, which reads it into a temporary database first,
 * and calls itself for subfolders. A file that fails returns without a report, so the walk goes on
 * with the next one.
 */
#include "vexo/furniture/utilities/folder_drawings.h"

#include <memory>
#include <vector>

#include "host/base/file_find.h"
#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "plandb/helpers/entity_creation.h"

namespace vexo {
namespace {

bool endsInSeparator(const CString& path) {
  return !path.IsEmpty() && (path.Right(1) == L"\\" || path.Right(1) == L"/");
}

// The names of the folder's entries matching the mask, folders or files as asked, without those
// beginning with ".".
std::vector<CString> folderEntries(const CString& folder, const wchar_t* mask, bool folders) {
  std::vector<CString> names;
  CFileFind find;
  // FindNextFile loads the entry that GetFileName then reads and returns 0 on the last one, so
  // that entry is still handled before the loop ends.
  for (BOOL more = find.FindFile(folder + mask); more;) {
    more = find.FindNextFile();
    const CString name = find.GetFileName();
    if (name.IsEmpty() || name[0] == L'.' || bool(find.IsDirectory()) != folders) continue;
    names.push_back(name);
  }
  return names;
}

void placeAtOrigin(AcDbObjectId block) {
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
  reference->setDatabaseDefaults();
  // Once appended, the reference belongs to the database and is only closed; otherwise the
  // unique_ptr deletes it.
  if (M_Append(reference.get())) reference.release()->close();
}

}  // namespace

void InsertFolderDrawings(const CString& folder, int recurse, int show) {
  const CString path = endsInSeparator(folder) ? folder : folder + L"/";
  for (const CString& name : folderEntries(path, L"*.dwg", false))
    InsertDrawingAsBlock(path, name, show);
  if (recurse != 1) return;
  for (const CString& name : folderEntries(path, L"*.*", true))
    InsertFolderDrawings(path + name, recurse, show);
}

void InsertDrawingAsBlock(const CString& folder, const CString& fileName, int show) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  const CString blockName = fileName.Left(fileName.GetLength() - 4);
  AcDbObjectId block;
  {
    // readDwgFile needs a database built without a default drawing, hence the false.
    auto source = std::make_unique<AcDbDatabase>(false, true);
    if (source->readDwgFile(folder + fileName) != Acad::eOk) return;
    if (db->insert(block, blockName, source.get(), true) != Acad::eOk) return;
  }
  if (show != 0 && !block.isNull()) placeAtOrigin(block);
}

}  // namespace vexo
