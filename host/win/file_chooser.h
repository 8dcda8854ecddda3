// File open and save choosers: filters, default extension, multiple selection, overwrite question.
#pragma once
#include <vector>

#include "host/win/window.h"

enum : DWORD {
  OFN_READONLY = 0x1,
  OFN_OVERWRITEPROMPT = 0x2,
  OFN_HIDEREADONLY = 0x4,
  OFN_NOCHANGEDIR = 0x8,
  OFN_ALLOWMULTISELECT = 0x200,
  OFN_PATHMUSTEXIST = 0x800,
  OFN_FILEMUSTEXIST = 0x1000,
  OFN_EXPLORER = 0x80000,
};

// One filter of "Text (*.txt)|*.txt|All (*.*)|*.*||": a label and its patterns separated by ";".
struct FileFilter {
  CString label;
  CString patterns;
};
std::vector<FileFilter> parseFileFilters(const CString& filter);
bool matchesFilter(const CString& fileName, const FileFilter& filter);  // case-insensitive, * and ?

// What a chooser asks and, when confirmed, what was chosen.
struct FileChooserRequest {
  bool open = true;
  CString title;
  CString defaultExtension;  // without the dot; added to a name without extension
  CString initialName;
  CString initialFolder;
  std::vector<FileFilter> filters;
  DWORD flags = 0;
  int filterIndex = 1;          // from 1, as chosen
  std::vector<CString> chosen;  // full paths
};

struct OPENFILENAME {
  DWORD Flags = 0;
  LPCTSTR lpstrTitle = nullptr;
  LPCTSTR lpstrInitialDir = nullptr;
  DWORD nFilterIndex = 1;
};

class CFileDialog {
 public:
  CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
              CWnd* parent = nullptr);
  virtual ~CFileDialog() = default;
  OPENFILENAME m_ofn;

  virtual INT_PTR DoModal();    // IDOK or IDCANCEL
  CString GetPathName() const;  // the first file chosen
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;
  POSITION GetStartPosition() const;
  CString GetNextPathName(POSITION& pos) const;

 private:
  FileChooserRequest request_;
  CString title_, initialDir_;
};
