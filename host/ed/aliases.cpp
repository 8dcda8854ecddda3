/*
 * Finds command aliases in acad.pgp and keeps the parsed list in one static cache, checked against
 * the file's path and time at each lookup.
 */
#include "host/ed/aliases.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/base/codepage.h"
#include "host/base/filesearch.h"
#include "host/rx/nocase.h"

namespace {

std::wstring trimmedLine(const std::wstring& text) {
  std::size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  // The carriage return goes only at the end: the file is read in binary, so CRLF lines still
  // carry it.
  return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

struct AliasFile {
  std::wstring path;
  std::filesystem::file_time_type time;
  std::vector<PxaAlias> aliases;
};

}  // namespace

std::vector<PxaAlias> pxaParseAliases(const std::string& text) {
  std::vector<PxaAlias> aliases;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::wstring wide = utf8ToWideLenient(line);
    if (trimmedLine(wide).rfind(L";", 0) == 0) continue;
    std::size_t comma = wide.find(L',');
    if (comma == std::wstring::npos) continue;
    std::wstring alias = trimmedLine(wide.substr(0, comma));
    std::wstring command = trimmedLine(wide.substr(comma + 1));
    // A line such as "L,   *LINE" passes and gives L and LINE; a bare "*", a command without the
    // star or an empty alias is passed over.
    if (command.size() < 2 || command[0] != L'*' || alias.empty()) continue;
    aliases.push_back({rxUpper(alias), rxUpper(command.substr(1))});
  }
  return aliases;
}

const std::vector<PxaAlias>& pxaAliases() {
  static AliasFile file;
  std::wstring path;
  if (!pxaFindFile(L"acad.pgp", path)) {
    // Emptying the path too makes the file be read afresh when it turns up again.
    file = AliasFile{};
    return file.aliases;
  }
  std::error_code ec;
  const std::string native = wideToUtf8(path);
  auto time = std::filesystem::last_write_time(native, ec);
  // Any difference in time counts, an older one included. The reference returned is to the cache,
  // whose contents a later call may replace.
  if (path == file.path && time == file.time) return file.aliases;
  std::ifstream in(native, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  file = AliasFile{path, time, pxaParseAliases(text.str())};
  return file.aliases;
}

std::wstring pxaCommandOfAlias(const std::wstring& alias) {
  const std::wstring key = rxUpper(alias);
  for (const PxaAlias& known : pxaAliases())
    if (known.alias == key) return known.command;
  return {};
}
