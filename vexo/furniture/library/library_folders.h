// The library on disk: groups are the folders below the library root, libraries the drawings of a
// group, each with its access state; making, deleting, renaming and protecting library files.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace vexo {

inline constexpr const wchar_t* kReadOnlyState = L"只读";
inline constexpr const wchar_t* kFullAccessState = L"完全";
inline constexpr const wchar_t* kNewLibraryStem = L"新建图库";

struct LibraryFile {
  CString name;   // file title
  bool readOnly;  // the file's read-only attribute
  const wchar_t* state() const { return readOnly ? kReadOnlyState : kFullAccessState; }
};

// The group names: every folder below the root, in the listing's order.
std::vector<CString> ListLibraryGroups(const CString& root);
// The libraries of a group folder: its "*.dwg" files that are no folders.
std::vector<LibraryFile> ListLibraries(const CString& groupFolder);
// The group folder path and the library's file.
CString GroupFolderPath(const CString& root, const CString& group);
CString LibraryFilePath(const CString& groupFolder, const CString& name);

// A name a library or block may take: not empty, no path separator, not "." or "..".
bool IsSafeItemName(const CString& name);

// "新建图库<n>" with the first n from 0 to 999 whose file the group lacks, saved there as a new
// drawing: 1 with the name. When every number is taken or the save fails, a message box says
// why and the answer is 0; no file is overwritten.
int CreateNewLibrary(const CString& groupFolder, CString& name);
// Sends the library's file to the user's trash.
bool DeleteLibraryFile(const CString& groupFolder, const CString& name);
// Moves the library's file to the new name in the same folder; a name that is not safe, or whose
// file exists, is refused.
bool RenameLibraryFile(const CString& groupFolder, const CString& oldName, const CString& newName);
// Sets or clears the read-only attribute of the library's file.
bool SetLibraryReadOnly(const CString& groupFolder, const CString& name, bool readOnly);

}  // namespace vexo
