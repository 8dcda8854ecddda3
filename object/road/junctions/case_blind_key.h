// Keys under which texts compared without case (CString::CompareNoCase) are equal.
#pragma once

#include <string>

#include "host/base/cstring.h"

namespace object {

// The text lowered as a comparison without case lowers it.
inline std::wstring caseBlindKey(const CString& text) {
  CString lowered(text.GetString());
  return lowered.MakeLower().GetString();
}

// Two texts' keys joined by a character neither holds: equal when both texts compare equal.
inline std::wstring caseBlindKey(const CString& first, const CString& second) {
  return caseBlindKey(first) + L'\0' + caseBlindKey(second);
}

}  // namespace object
