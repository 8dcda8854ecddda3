/*
 * Parses menu text into captions with items, and splits an item's macro into command lines. The
 * folder reader gathers its files in one list, so a file can extend a menu that an earlier one
 * began. A bad file adds an error and the reading goes on with the next.
 */
#include "host/win/menu_file.h"

#include <algorithm>
#include <filesystem>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/ed/live_command.h"

namespace {

// Dropping the carriage return lets files with CRLF line ends read like those with LF.
std::wstring trim(const std::wstring& text) {
  const size_t first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

// Captions are compared exactly, with case. The reference holds only until another menu is added
// to the vector.
PxaMenu& menuNamed(std::vector<PxaMenu>& menus, const std::wstring& caption) {
  for (PxaMenu& m : menus)
    if (m.caption == caption) return m;
  menus.push_back({caption, {}});
  return menus.back();
}

}  // namespace

bool pxaReadMenuText(const std::wstring& text, const std::wstring& name,
                     std::vector<PxaMenu>& menus, std::wstring& error) {
  PxaMenu* current = nullptr;
  size_t start = 0;
  // The <= also takes in a last line without a line feed. Skipped lines are counted too, so the
  // number in an error is the line's place in the file.
  for (int lineNumber = 1; start <= text.size(); ++lineNumber) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring line = trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == L';') continue;
    const size_t equals = line.find(L'=');
    // Tested before the equals sign, so "[A=B]" is a heading. Only a heading can add to menus, and
    // it sets current anew, so the pointer stays valid as the vector grows.
    if (line.front() == L'[' && line.back() == L']' && line.size() > 2) {
      current = &menuNamed(menus, trim(line.substr(1, line.size() - 2)));
    } else if (current && line == L"-") {
      // Separators and items need a heading before them; without one they end in the error below.
      current->items.push_back({});
    } else if (current && equals != std::wstring::npos && equals > 0 && equals + 1 < line.size()) {
      // The first equals sign splits the line, so a macro may contain more: "Set=_X=1" gives the
      // caption "Set" and the macro "_X=1".
      current->items.push_back({trim(line.substr(0, equals)), trim(line.substr(equals + 1))});
    } else {
      error =
          name + L" line " + std::to_wstring(lineNumber) + L": \"" + line + L"\" is no menu line";
      return false;
    }
  }
  return true;
}

std::vector<PxaMenu> pxaReadMenuFolder(const std::string& folder,
                                       std::vector<std::wstring>& errors) {
  std::vector<PxaMenu> menus;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error code passed, a folder that cannot be opened gives no files and no entry in
  // errors.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".mnu")
      files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the order of menus and of their items the same
  // at each start.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string bytes;
    const std::wstring name = utf8ToWideLenient(file.filename().string());
    if (!readWholeFile(utf8ToWideLenient(file.string()).c_str(), bytes)) {
      errors.push_back(name + L": cannot be read");
      continue;
    }
    std::wstring error;
    if (!pxaReadMenuText(utf8ToWideLenient(bytes), name, menus, error)) errors.push_back(error);
  }
  return menus;
}

std::vector<std::wstring> pxaMacroLines(const std::wstring& macro, bool& cancelsFirst) {
  std::wstring text = macro;
  cancelsFirst = false;
  while (text.rfind(L"^C", 0) == 0) {
    cancelsFirst = true;
    text.erase(0, 2);
  }
  std::vector<std::wstring> lines;
  size_t start = 0;
  // There is one more line than there are semicolons: "_LINE;" gives "_LINE" and an empty line,
  // and an empty macro gives one empty line.
  for (;;) {
    const size_t semicolon = text.find(L';', start);
    lines.push_back(text.substr(
        start, semicolon == std::wstring::npos ? std::wstring::npos : semicolon - start));
    if (semicolon == std::wstring::npos) break;
    start = semicolon + 1;
  }
  return lines;
}

bool pxaMacroRunsNow(const std::wstring& macro) {
  bool cancelsFirst = false;
  const std::vector<std::wstring> lines = pxaMacroLines(macro, cancelsFirst);
  // Only the first line is asked about; in "^C^C_UNDO;1" that is "_UNDO", and the "1" has no say.
  return lines.empty() || pxaSendsLiveCommand(lines.front());
}
