/*
 * Each reader matches its whole input against one anchored pattern and hands back the captured
 * parts, so text that strays from the form is refused rather than partly read. An empty optional
 * means refused, while a blank filter or sort succeeds with an empty result. No state is kept
 * between calls beyond the compiled patterns.
 */
#include "host/office/recordset_query.h"

#include <regex>

namespace {

// A column name, bare or in brackets.
constexpr wchar_t kColumnPattern[] = LR"(\[?([A-Za-z_][A-Za-z0-9_]*)\]?)";

bool isBlankText(const std::wstring& text) {
  return text.find_first_not_of(L" \t\r\n") == std::wstring::npos;
}

}  // namespace

std::optional<std::wstring> recordsetTableOf(const std::wstring& sql) {
  // Group 1 takes a bracketed name, which may hold spaces, and group 2 a bare one, which may not:
  // "select * from [My List]" gives My List.
  static const std::wregex form(LR"(^\s*(?:select\s+\*\s+from\s+)?(?:\[([^\[\]]+)\]|([^\s\[\];]+))\s*$)",
                                std::regex::icase);
  std::wsmatch match;
  if (!std::regex_match(sql, match, form)) return std::nullopt;
  const std::wstring name = match[1].matched ? match[1].str() : match[2].str();
  // Needed for bracketed names too, since the pattern lets these characters through there.
  if (name.find_first_of(L"\"'`(),") != std::wstring::npos) return std::nullopt;
  return name;
}

std::optional<RecordsetFilter> recordsetFilterOf(const std::wstring& filter) {
  if (isBlankText(filter)) return RecordsetFilter{};
  // At most 18 digits, so std::stoll below cannot overflow a long long.
  static const std::wregex form(std::wstring(LR"(^\s*)") + kColumnPattern +
                                LR"(\s*=\s*([-+]?[0-9]{1,18})\s*$)");
  std::wsmatch match;
  if (!std::regex_match(filter, match, form)) return std::nullopt;
  return RecordsetFilter{match[1].str(), std::stoll(match[2].str())};
}

std::optional<std::vector<RecordsetSortKey>> recordsetSortOf(const std::wstring& sort) {
  std::vector<RecordsetSortKey> keys;
  if (isBlankText(sort)) return keys;
  static const std::wregex form(std::wstring(LR"(^\s*)") + kColumnPattern +
                                    LR"((?:\s+(asc|desc))?\s*$)",
                                std::regex::icase);
  std::size_t start = 0;
  while (start <= sort.size()) {
    // Without a further comma the part runs to the end, and start then passes the size and ends
    // the loop. After "a," start equals the size, so an empty part is still tested and refuses the
    // sort.
    const std::size_t comma = std::min(sort.find(L',', start), sort.size());
    const std::wstring part = sort.substr(start, comma - start);
    std::wsmatch match;
    if (!std::regex_match(part, match, form)) return std::nullopt;
    const std::wstring order = match[2].str();
    keys.push_back({match[1].str(), !order.empty() && (order[0] == L'd' || order[0] == L'D')});
    start = comma + 1;
  }
  return keys;
}
