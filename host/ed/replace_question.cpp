#include "host/ed/replace_question.h"

#include <string_view>

#include "host/base/paths.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"

bool pxaMayReplaceFile(const std::wstring& path) {
  if (!fileExists(path.c_str())) return true;
  const std::wstring question = L"\n" + path + L" already exists. Replace it? [Yes/No] <N>: ";
  for (;;) {
    // Any other answer comes back too, so that a script's next command is not taken as one.
    acedInitGet(RSG_OTHER, L"Yes No");
    wchar_t answer[ScriptInput::kMaxLineLength + 1] = L"";
    if (acedGetKword(question.c_str(), answer) != RTNORM) return false;
    const std::wstring_view given = answer;
    if (given == L"Yes" || given == L"No") return given == L"Yes";
    acutPrintf(L"\nInvalid option keyword.");
    if (!pxaAnswersAreTyped()) {
      pxaStopScriptAtAnswer();
      return false;
    }
  }
}
