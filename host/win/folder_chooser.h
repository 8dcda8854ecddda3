// The folder chooser, with the shell's calls: browse, read the chosen path, free the answer.
#pragma once
#include "host/win/window.h"

constexpr int MAX_PATH = 260;
enum : UINT { BIF_RETURNONLYFSDIRS = 0x1, BIF_NEWDIALOGSTYLE = 0x40 };

struct BROWSEINFO {
  CWnd* hwndOwner = nullptr;
  LPCTSTR pidlRoot = nullptr;
  wchar_t* pszDisplayName =
      nullptr;  // when given: receives the folder's own name, at most MAX_PATH
  LPCTSTR lpszTitle = nullptr;
  UINT ulFlags = 0;
  LPCTSTR initialFolder = nullptr;  // selected when the chooser opens
};

struct ITEMIDLIST;  // a chosen folder; free it with CoTaskMemFree
using LPITEMIDLIST = ITEMIDLIST*;

LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info);              // null when cancelled
BOOL SHGetPathFromIDList(LPITEMIDLIST folder, wchar_t* path);  // path holds MAX_PATH characters
void CoTaskMemFree(void* memory);                              // frees a chosen folder

// The same in one call: true and the folder set when the user chose one; the chooser opens on
// `initial` when it is given.
bool chooseFolder(const CString& title, CString& folder, const CString& initial = CString());
