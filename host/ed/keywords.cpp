/*
 * Splits a keyword list into parallel local and global vectors and finds the keyword that typed
 * input stands for. A match yields an index, which is then looked up in the global vector, so both
 * must keep the same length and order.
 */
#include "host/ed/keywords.h"

#include <cwctype>
#include <sstream>

#include "host/rx/nocase.h"

namespace {

bool matches(const std::wstring& keyword, const std::wstring& input) {
  if (input.empty()) return false;
  if (rxEqualNoCase(keyword, input)) return true;
  std::wstring abbr = pxaKeywordCapitals(keyword);
  // A keyword without capitals, or made of nothing else, matches only in full, which was tested
  // above.
  if (abbr.empty() || abbr.size() == keyword.size()) return false;
  if (rxEqualNoCase(abbr, input)) return true;
  // With the capitals leading the word, any longer start of it counts too ("LType": "lty").
  return keyword.compare(0, abbr.size(), abbr) == 0 && input.size() > abbr.size() &&
         input.size() < keyword.size() && rxEqualNoCase(keyword.substr(0, input.size()), input);
}

int find(const std::vector<std::wstring>& list, const std::wstring& input) {
  // The first match wins, so list order decides between keywords sharing an abbreviation.
  for (size_t i = 0; i < list.size(); ++i)
    if (matches(list[i], input)) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::wstring pxaKeywordCapitals(const std::wstring& keyword) {
  std::wstring capitals;
  for (wchar_t c : keyword)
    if (c >= L'A' && c <= L'Z') capitals += c;
  return capitals;
}

PxaKeywords pxaParseKeywords(const wchar_t* kwl) {
  PxaKeywords kw;
  if (!kwl) return kw;
  std::wistringstream words(kwl);
  std::wstring word;
  bool inGlobal = false;
  while (words >> word) {
    if (!inGlobal && word == L"_") {
      inGlobal = true;
      continue;
    }
    if (!inGlobal && word[0] == L'_' && word.size() > 1) {  // "_Yes No" starts the global part
      inGlobal = true;
      word.erase(0, 1);
    }
    (inGlobal ? kw.global : kw.local).push_back(word);
  }
  // Keeps every local index valid in the global vector.
  if (kw.global.size() != kw.local.size()) kw.global = kw.local;
  return kw;
}

std::wstring pxaMatchKeyword(const PxaKeywords& keywords, const std::wstring& input) {
  if (keywords.empty() || input.empty()) return {};
  if (input[0] == L'_') {
    // A lone "_" leaves an empty string, which matches nothing.
    int i = find(keywords.global, input.substr(1));
    return i < 0 ? std::wstring() : keywords.global[i];
  }
  int i = find(keywords.local, input);
  return i < 0 ? std::wstring() : keywords.global[i];
}
