/*
 * Takes the whole listing in FindFile and then walks that snapshot by index. FindFile stops before
 * the first entry, so FindNextFile has to be called once before the getters return anything.
 */
#include "host/base/file_find.h"

BOOL CFileFind::FindFile(const wchar_t* pattern) {
  Close();
  const CString whole = normalizePath(pattern && *pattern ? pattern : L"*.*");
  CString folder = folderOf(whole);
  if (folder.IsEmpty()) folder = L".";
  CString mask = fileNameOf(whole);
  // "*.*" stands for every name, with or without a full stop.
  if (mask == L"*.*") mask = L"*";
  entries_ = listFolder(folder, mask);
  return entries_.empty() ? FALSE : TRUE;
}

// With three entries the calls return TRUE, TRUE, FALSE while next_ goes 1, 2, 3; the FALSE still
// leaves a valid last entry to read.
BOOL CFileFind::FindNextFile() {
  if (next_ < entries_.size()) ++next_;
  return next_ < entries_.size() ? TRUE : FALSE;
}

void CFileFind::Close() {
  entries_.clear();
  next_ = 0;
}

const FolderEntry* CFileFind::current() const {
  return next_ > 0 && next_ <= entries_.size() ? &entries_[next_ - 1] : nullptr;
}

CString CFileFind::GetFileName() const { return current() ? current()->name : CString(); }
CString CFileFind::GetFilePath() const { return current() ? current()->path : CString(); }
BOOL CFileFind::IsDirectory() const { return current() && current()->isFolder ? TRUE : FALSE; }
BOOL CFileFind::IsDots() const {
  const FolderEntry* entry = current();
  return entry && (entry->name == L"." || entry->name == L"..") ? TRUE : FALSE;
}
