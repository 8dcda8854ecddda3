// Asking for a file name the way commands do: a file chooser, or the command line while FILEDIA
// is 0 (as in every script).
#pragma once

#include "host/win/file_chooser.h"

struct PxaFileChoice {
  BOOL open;                 // a file to open (else to save)
  const wchar_t* filter;     // as CFileDialog takes it
  const wchar_t* extension;  // without the dot; added to a typed name without one
  DWORD flags;               // OFN_FILEMUSTEXIST makes a typed name that does not exist fail
  const wchar_t* prompt;     // the command line's question
};

// 1 and the full path, or 0 with the path untouched. On the command line the typed name loses
// blanks and quotes around it; a missing file to open prints "\nCannot find NAME.".
int pxaChooseFile(const PxaFileChoice& choice, CString& path, const wchar_t* initialName = nullptr);

// As pxaChooseFile, and the filter entry (from 1) the file was chosen under: the one picked in
// the chooser, or on the command line the first entry whose patterns the typed name matches (0
// when none does).
int pxaChooseFileOfType(const PxaFileChoice& choice, CString& path, int& filterIndex);
