// Keyword lists of acedInitGet and matching typed input against them.
#pragma once

#include <string>
#include <vector>

struct PxaKeywords {
  std::vector<std::wstring> local;   // as shown and typed
  std::vector<std::wstring> global;  // returned for them ("_" forms), one per local keyword
  bool empty() const { return local.empty(); }
};

// Parses "Close Undo" or "Yes No _ Yes No"; a global list of another length is ignored.
PxaKeywords pxaParseKeywords(const wchar_t* kwl);
// The capital letters of a keyword: what must be typed at least ("eXit" -> "X", "ALL" -> "ALL").
std::wstring pxaKeywordCapitals(const std::wstring& keyword);
// The keyword typed input stands for: a keyword in full or by its capital letters (and what lies
// between), without regard to case; "_name" matches the global names. The global name, or empty.
std::wstring pxaMatchKeyword(const PxaKeywords& keywords, const std::wstring& input);
