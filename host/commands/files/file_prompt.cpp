/*
 * Asks for a file name and tidies the answer, and prints the shared wording for a file that could
 * not be used.
 */
#include "host/commands/files/file_prompt.h"

#include "host/ed/prompts.h"
#include "host/rx/print.h"

bool pxaAskFileName(const wchar_t* prompt, std::wstring& name) {
  wchar_t buffer[1024] = {};
  if (acedGetString(1, prompt, buffer) != RTNORM) return false;
  name = buffer;
  // An answer of only blanks and quotes becomes empty but still returns true, so callers can tell
  // Enter from a cancelled prompt.
  std::size_t first = name.find_first_not_of(L" \t\"");
  std::size_t last = name.find_last_not_of(L" \t\"");
  name = first == std::wstring::npos ? std::wstring() : name.substr(first, last - first + 1);
  return true;
}

void pxaTellFileFailure(const wchar_t* what, const std::wstring& file, const std::wstring& why) {
  acutPrintf(L"\n%ls %ls: %ls\n", what, file.c_str(), why.c_str());
}
