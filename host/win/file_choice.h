// A command's file question as one row: the chooser, which asks on the command line while FILEDIA
// is 0 (as in every script).
#pragma once

#include "host/win/file_chooser.h"

struct PxaFileChoice {
  BOOL open;                       // a file to open (else to save)
  const wchar_t* filter;           // as CFileDialog takes it
  const wchar_t* extension;        // without the dot; added to a typed name without one
  DWORD flags;                     // OFN_FILEMUSTEXIST makes a name that does not exist fail
  const wchar_t* what;             // what the command line asks for ("Excel file")
  const wchar_t* title = nullptr;  // the chooser's title; the command line's question without what
};

// 1 and the full path, or 0 with the path untouched; the initial name is offered as the default.
int pxaChooseFile(const PxaFileChoice& choice, CString& path, const wchar_t* initialName = nullptr);

// As pxaChooseFile, and the filter entry (from 1) the file was chosen under: the one picked in
// the chooser, or for a name typed on the command line the first entry its name matches.
int pxaChooseFileOfType(const PxaFileChoice& choice, CString& path, int& filterIndex);
