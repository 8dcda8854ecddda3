/*
 * Asks keyword questions at the command line and turns the answers into a bool or a RestoreAnswer.
 */
#include "layer/layers/layer_questions.h"

#include <string>

#include "host/ed/prompts.h"

namespace layer {

bool confirmed(const wchar_t* prompt) {
  acedInitGet(0, L"Yes No");
  wchar_t answer[16] = {};
  // Enter and Esc do not return RTNORM, so both count as a no.
  return acedGetKword(prompt, answer) == RTNORM && std::wstring(answer) == L"Yes";
}

RestoreAnswer askRestore(const wchar_t* prompt) {
  acedInitGet(0, L"Y N");
  wchar_t answer[16] = {};
  switch (acedGetKword(prompt, answer)) {
    case RTNONE: return RestoreAnswer::kRestore;
    case RTNORM:
      return std::wstring(answer) == L"N" ? RestoreAnswer::kStartAfresh : RestoreAnswer::kRestore;
    // Esc or a failed prompt ends here, kept apart from N so that a caller can stop.
    default: return RestoreAnswer::kCancelled;
  }
}

}  // namespace layer
