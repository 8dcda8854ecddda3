#include "host/win/file_choice.h"

int pxaChooseFile(const PxaFileChoice& choice, CString& path, const wchar_t* initialName) {
  CFileDialog dialog(choice.open, choice.extension, initialName, choice.flags, choice.filter);
  dialog.SetPromptName(choice.what);
  dialog.m_ofn.lpstrTitle = choice.title;
  if (dialog.DoModal() != IDOK) return 0;
  path = dialog.GetPathName();
  return 1;
}
