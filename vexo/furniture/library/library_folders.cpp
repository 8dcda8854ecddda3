/*
 * Maps group and library names to folders and drawing files on disk, and lists, creates, trashes,
 * renames and protects those files. No state is kept between calls: the caller passes the folder
 * every time, and the disk itself is the record of what exists. A group folder has to end in a
 * separator, as GroupFolderPath makes it, because the file path is built by plain concatenation of
 * folder, title and extension.
 */
#include "vexo/furniture/library/library_folders.h"

#include "host/base/file_attributes.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/win/message_box.h"

namespace vexo {

std::vector<CString> ListLibraryGroups(const CString& root) {
  std::vector<CString> groups;
  if (root.IsEmpty()) return groups;
  for (const FolderEntry& entry : listFolder(root.GetString()))
    if (entry.isFolder && entry.name != L"." && entry.name != L"..") groups.push_back(entry.name);
  return groups;
}

std::vector<LibraryFile> ListLibraries(const CString& groupFolder) {
  std::vector<LibraryFile> libraries;
  if (groupFolder.IsEmpty()) return libraries;
  for (const FolderEntry& entry : listFolder(groupFolder.GetString(), L"*.dwg")) {
    if (entry.isFolder) continue;
    // The four characters cut off are the extension the pattern asked for: "树木.dwg" becomes "树木",
    // the form LibraryFilePath expects back.
    CString title = entry.name.Left(entry.name.GetLength() - 4);
    libraries.push_back({title, fileIsReadOnly(entry.path.GetString())});
  }
  return libraries;
}

CString GroupFolderPath(const CString& root, const CString& group) {
  return withTrailingSeparator(joinPath(root.GetString(), group.GetString()));
}

CString LibraryFilePath(const CString& groupFolder, const CString& name) {
  return groupFolder + name + L".dwg";
}

bool IsSafeItemName(const CString& name) {
  return !name.IsEmpty() && name.FindOneOf(L"/\\") < 0 && name != L"." && name != L"..";
}

int CreateNewLibrary(const CString& groupFolder, CString& name) {
  for (int n = 0; n < 1000; ++n) {
    CString candidate;
    candidate.Format(L"%s%d", kNewLibraryStem, n);
    const CString path = LibraryFilePath(groupFolder, candidate);
    // With numbers 0 and 2 on disk the search stops at 1, so a gap is filled before the row grows.
    if (fileExists(path.GetString())) continue;
    AcDbDatabase drawing(true, true);
    // A failed save ends the search instead of trying the next number, and name keeps the caller's
    // value.
    if (drawing.saveAs(path.GetString(), true, AcDb::kDHL_CURRENT) != Acad::eOk) {
      AfxMessageBox(L"无法建立图库 " + path + L": " + CString(drawing.fileErrorMessage().c_str()));
      return 0;
    }
    name = candidate;
    return 1;
  }
  AfxMessageBox(L"无法建立新图库: " + groupFolder + L" 中的 " + kNewLibraryStem +
                L"0 至 999 均已存在。");
  return 0;
}

bool DeleteLibraryFile(const CString& groupFolder, const CString& name) {
  return IsSafeItemName(name) && moveFileToTrash(LibraryFilePath(groupFolder, name).GetString());
}

bool RenameLibraryFile(const CString& groupFolder, const CString& oldName, const CString& newName) {
  // Both names are checked before they are joined to the folder, since a separator in either could
  // point outside the group.
  if (!IsSafeItemName(oldName) || !IsSafeItemName(newName)) return false;
  return renameFileKeepingTarget(LibraryFilePath(groupFolder, oldName).GetString(),
                                 LibraryFilePath(groupFolder, newName).GetString());
}

bool SetLibraryReadOnly(const CString& groupFolder, const CString& name, bool readOnly) {
  return !name.IsEmpty() &&
         setFileReadOnly(LibraryFilePath(groupFolder, name).GetString(), readOnly);
}

}  // namespace vexo
