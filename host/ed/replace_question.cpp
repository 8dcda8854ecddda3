#include "host/ed/replace_question.h"

#include "host/base/paths.h"
#include "host/ed/prompts.h"

bool pxaMayReplaceFile(const std::wstring& path) {
  if (!fileExists(path.c_str())) return true;
  acedInitGet(0, L"Yes No");
  wchar_t answer[8] = L"";
  const std::wstring question = L"\n" + path + L" already exists. Replace it? [Yes/No] <N>: ";
  return acedGetKword(question.c_str(), answer) == RTNORM && answer[0] == L'Y';
}
