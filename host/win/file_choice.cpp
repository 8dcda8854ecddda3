/*
 * Turns a PxaFileChoice row into one run of CFileDialog; both entry points share choose and differ
 * in whether an initial name goes in and the filter index comes out.
 */
#include "host/win/file_choice.h"

namespace {

int choose(const PxaFileChoice& choice, const wchar_t* initialName, CString& path,
           int& filterIndex) {
  CFileDialog dialog(choice.open, choice.extension, initialName, choice.flags, choice.filter);
  dialog.SetPromptName(choice.what);
  dialog.m_ofn.lpstrTitle = choice.title;
  // Leaving before the assignments keeps the caller's path and filterIndex as they were.
  if (dialog.DoModal() != IDOK) return 0;
  path = dialog.GetPathName();
  filterIndex = int(dialog.m_ofn.nFilterIndex);
  return 1;
}

}  // namespace

int pxaChooseFile(const PxaFileChoice& choice, CString& path, const wchar_t* initialName) {
  int filterIndex = 0;
  return choose(choice, initialName, path, filterIndex);
}

int pxaChooseFileOfType(const PxaFileChoice& choice, CString& path, int& filterIndex) {
  return choose(choice, nullptr, path, filterIndex);
}
