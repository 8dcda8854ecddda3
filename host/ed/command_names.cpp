/*
 * Gathers the command names of the host and of the modules into one sorted list and finds in it,
 * and among the aliases, those near a mistyped name. Nearness is an edit distance on upper-case
 * text, with a special rule for names that begin with what was typed. The message for an unknown
 * command is built from that result.
 */
#include "host/ed/command_names.h"

#include <algorithm>
#include <memory>

#include "host/ed/aliases.h"
#include "host/ed/command_tables.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// Letters to add, drop or change to turn one name into the other.
std::size_t editDistance(const std::wstring& a, const std::wstring& b) {
  // One row of the distance table is enough: after round i, row[j] is the distance between the
  // first i letters of a and the first j of b. LNE and LINE give 1.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // The old value must be saved before it is overwritten, since it is the diagonal for the
      // next column.
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::vector<std::wstring> pxaAllCommandNames() {
  std::vector<std::wstring> names = pxaHostCommandNames();
  std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
  for (; !it->done(); it->next()) {
    names.push_back(rxUpper(it->command()->globalName()));
    names.push_back(rxUpper(it->command()->localName()));
  }
  for (std::wstring& name : names) name = rxUpper(name);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::vector<std::wstring> pxaCloseCommandNames(const std::wstring& typed, std::size_t limit) {
  const std::wstring key = rxUpper(typed);
  std::vector<std::wstring> names = pxaAllCommandNames();
  for (const PxaAlias& alias : pxaAliases()) names.push_back(alias.alias);
  const std::size_t allowed = key.size() <= 3 ? 1 : 2;
  std::vector<std::pair<std::size_t, std::wstring>> close;
  for (const std::wstring& name : names) {
    // A name that begins with the key counts as 1 however long it is, so LI finds LINE although
    // two letters are missing. An empty key begins every name.
    std::size_t distance = name.rfind(key, 0) == 0 ? 1 : editDistance(key, name);
    if (distance <= allowed && name != key) close.emplace_back(distance, name);
  }
  std::sort(close.begin(), close.end());
  // An alias may equal a command name; equal names have equal distances, so sorting has put them
  // side by side.
  close.erase(std::unique(close.begin(), close.end()), close.end());
  std::vector<std::wstring> result;
  for (std::size_t i = 0; i < close.size() && i < limit; ++i) result.push_back(close[i].second);
  return result;
}

void pxaReportUnknownCommand(const std::wstring& name) {
  acutPrintf(L"\nUnknown command \"%ls\".", rxUpper(name).c_str());
  std::vector<std::wstring> close = pxaCloseCommandNames(name);
  if (close.empty()) return (void)acutPrintf(L"  Type HELP for the list of commands.");
  std::wstring list;
  for (const std::wstring& candidate : close) list += (list.empty() ? L"" : L", ") + candidate;
  acutPrintf(L"  Did you mean %ls?", list.c_str());
}
