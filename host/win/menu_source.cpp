/*
 * Reads the section form of menu files into a group name and a list of pull-downs. The bytes are
 * first checked for the group mark, then decoded as a whole and taken line by line. A line
 * starting with "***" closes the open section and may start a new one, and addLine turns the lines
 * inside a pull-down into its caption and items.
 */
#include "host/win/menu_source.h"

#include "host/base/codepage.h"

namespace {

constexpr std::string_view kGroupMark = "***MENUGROUP=";

// Strict UTF-8 is tried first because its byte sequences can often pass as GBK too, while GBK text
// seldom passes as UTF-8. The lenient reading comes last, so some text is always returned.
std::wstring decoded(std::string_view bytes) {
  std::wstring text;
  if (utf8ToWide(bytes, text)) return text;
  if (codePageToWide(CodePage::kGbk, bytes, text)) return text;
  return utf8ToWideLenient(bytes);
}

std::wstring trimmed(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

// Searches from the start after each removal, so a match formed by the removal goes too: "<<--"
// ends up empty. The text to remove must not be empty, or the loop would not end.
void removeAll(std::wstring& text, std::wstring_view what) {
  for (size_t at; (at = text.find(what)) != std::wstring::npos;) text.erase(at, what.size());
}

// One line of a pull-down section added to its menu: the caption first, then items.
void addLine(std::wstring line, PxaMenuSection& section) {
  const size_t open = line.find(L'['), close = line.find(L']');
  if (open == std::wstring::npos || close == std::wstring::npos || close < open) return;
  std::wstring label = line.substr(open + 1, close - open - 1);
  const std::wstring macro = trimmed(line.substr(close + 1));
  // Comes before the caption test, so a submenu's head cannot become the pull-down's caption.
  if (label.rfind(L"->", 0) == 0) return;  // a submenu's head
  // The mark only closes a submenu; "[<-Erase]_ERASE" becomes the plain item "Erase".
  removeAll(label, L"<-");
  if (section.menu.caption.empty()) {
    section.menu.caption = label;
    return;
  }
  if (label.rfind(L"--", 0) == 0) {
    section.menu.items.push_back({});
    return;
  }
  section.menu.items.push_back({label, macro});
}

}  // namespace

bool pxaIsMenuSource(std::string_view bytes) {
  // The mark counts only at the start of the bytes or just after a line feed, so one in the middle
  // of a line is passed over.
  for (size_t at = bytes.find(kGroupMark); at != std::string_view::npos;
       at = bytes.find(kGroupMark, at + 1))
    if (at == 0 || bytes[at - 1] == '\n') return true;
  return false;
}

bool pxaReadMenuSource(std::string_view bytes, std::wstring& group,
                       std::vector<PxaMenuSection>& sections) {
  if (!pxaIsMenuSource(bytes)) return false;
  const std::wstring text = decoded(bytes);
  PxaMenuSection* current = nullptr;
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring line = trimmed(text.substr(start, end - start));
    start = end + 1;
    if (line.rfind(L"***", 0) == 0) {
      // Lines of other kinds of section are skipped, since no pull-down is open until the next
      // "***POP" line.
      current = nullptr;
      // The 13 is the length of "***MENUGROUP=". If the mark appears again, the later name
      // replaces the earlier one.
      if (line.rfind(L"***MENUGROUP=", 0) == 0) group = trimmed(line.substr(13));
      if (line.rfind(L"***POP", 0) == 0) {
        sections.push_back({line.substr(3), {}});
        // Adding a section may move the others, so the pointer is taken only after the push.
        current = &sections.back();
      }
      continue;
    }
    if (current && !line.empty()) addLine(line, *current);
  }
  return !group.empty();
}
