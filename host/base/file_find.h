// CFileFind: the entries of a folder that match a file mask ("folder/Rgix*.dwg"), walked one by
// one. Masks match without regard to case, as the system's platform matches them, so "Rgix.dwg"
// is found for "rgix*.dwg".
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/base/paths.h"
#include "host/base/wintypes.h"

class CFileFind {
 public:
  // Starts a search of the folder part of `pattern` for names matching its last part ("*.*" when
  // null); TRUE when something matches.
  BOOL FindFile(const wchar_t* pattern = nullptr);
  // Steps to the next entry; FALSE when the entry stepped to is the last one.
  BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  CString GetFilePath() const;
  BOOL IsDirectory() const;
  // TRUE for the entries "." and "..".
  BOOL IsDots() const;

 private:
  const FolderEntry* current() const;
  std::vector<FolderEntry> entries_;
  size_t next_ = 0;  // one past the current entry
};
