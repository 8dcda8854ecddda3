// File open and save choosers: filters, default extension, multiple selection, overwrite question.
// While FILEDIA is 0 (as in every script) a chooser asks for the name on the command line instead.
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
  CString promptName;  // what the command line asks for ("Excel file"); else the title or filter
  CString initialFolder;
  std::vector<FileFilter> filters;
  DWORD flags = 0;
  int filterIndex = 1;          // from 1, as chosen
  std::vector<CString> chosen;  // full paths
};

// A typed name as the request takes it: with the default extension when it has none, in the
// initial folder when it is relative.
CString chosenFilePath(const FileChooserRequest& request, const CString& typed);
// Takes the names as chosen, with the filter the first one matches when the one chosen does not.
void acceptChosenFiles(FileChooserRequest& request, std::vector<CString> chosen);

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
  // What the command line names when it asks in place of the chooser ("Excel file").
  void SetPromptName(LPCTSTR what) { request_.promptName = what ? what : L""; }

 private:
  FileChooserRequest request_;
  CString title_, initialDir_;
};
