/*
 * Checks the search for files by mask: which names match, in which order they come and what the
 * finder holds after the last entry or a failed search. A search starts with FindFile, and each
 * FindNextFile then steps to an entry and tells whether another follows, so the name may be read
 * only after that step.
 */
#include "host/base/file_find.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"

namespace {

// The names a search of the pattern walks, each marked "/" when it is a folder.
std::vector<CString> walk(const CString& pattern) {
  std::vector<CString> names;
  CFileFind find;
  BOOL more = find.FindFile(pattern);
  // The entry is read after FindNextFile even when that returned FALSE, because FALSE comes with
  // the last entry and not after it. Testing the result first would lose the last name.
  while (more) {
    more = find.FindNextFile();
    names.push_back(find.GetFileName() + (find.IsDirectory() ? L"/" : L""));
    EXPECT_FALSE(find.IsDots());
  }
  return names;
}

TEST(FileFind, MasksMatchWithoutRegardToCaseAndFoldersShowAsFolders) {
  TemporaryFolder folder;
  for (const wchar_t* name : {L"Rgix.dwg", L"rgix2.DWG", L"Telec.dwg", L"readme.txt"})
    ASSERT_TRUE(writeFileAtomically(joinPath(folder.path(), name), "x"));
  ASSERT_TRUE(makeFolders(joinPath(folder.path(), L"telec-old.dwg")));
  struct Case {
    const wchar_t* mask;
    std::vector<CString> names;
  };
  // The names are compared in order: capitals sort before small letters, so "Telec.dwg" comes
  // ahead of "readme.txt". A mask that matches nothing gives an empty list.
  for (const Case& c : std::initializer_list<Case>{
           {L"rgix*.dwg", {L"Rgix.dwg", L"rgix2.DWG"}},
           {L"Telec*.dwg", {L"Telec.dwg", L"telec-old.dwg/"}},
           {L"*.*", {L"Rgix.dwg", L"Telec.dwg", L"readme.txt", L"rgix2.DWG", L"telec-old.dwg/"}},
           {L"Water*.dwg", {}},
       }) {
    SCOPED_TRACE(wideToUtf8(c.mask));
    EXPECT_EQ(walk(joinPath(folder.path(), c.mask)), c.names);
  }
}

TEST(FileFind, PathsJoinTheFolderAndAMissingFolderFindsNothing) {
  TemporaryFolder folder;
  ASSERT_TRUE(writeFileAtomically(joinPath(folder.path(), L"Power.dwg"), "x"));
  CFileFind find;
  ASSERT_TRUE(find.FindFile(joinPath(folder.path(), L"power*.dwg")));
  EXPECT_FALSE(find.FindNextFile());  // the only entry is the last
  // The path carries the name as it is on the disk, not in the small letters of the mask.
  EXPECT_EQ(find.GetFilePath(), joinPath(folder.path(), L"Power.dwg"));
  EXPECT_FALSE(find.FindFile(joinPath(folder.path(), L"none/*.dwg")));
  // The failed search also drops the entry found before, so an old name cannot be taken for a new
  // result.
  EXPECT_EQ(find.GetFileName(), CString());
}

}  // namespace
