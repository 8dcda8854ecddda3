/*
 * Keeps the host's commands in a map by upper-case name, and passes module commands on to
 * acedRegCmds while holding their help texts in a second map. Both ways of adding go through the
 * same check, which looks a name up among the host's commands and then in acedRegCmds, so neither
 * side can take a name of the other. A refused row is reported and the loop goes on with the next.
 */
#include "host/ed/command_tables.h"

#include <map>

#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// The map is made at first use, so it is ready however early a table is added. Rows are copied,
// but their text pointers still lead into the caller's table, which must live as long as its rows
// stay here.
std::map<std::wstring, PxaCommandRow>& hostCommands() {
  static std::map<std::wstring, PxaCommandRow> commands;
  return commands;
}

// What HELP tells of a module group's row: what it does and asks.
struct RowHelp {
  std::wstring does;
  std::vector<std::wstring> prompts;
};

// The help of the module groups' rows by group and upper-case name, copied: a module's texts go
// with it when it unloads.
std::map<std::wstring, std::map<std::wstring, RowHelp>>& groupHelp() {
  static std::map<std::wstring, std::map<std::wstring, RowHelp>> help;
  return help;
}

// The help of the command's row, or null.
const RowHelp* rowHelp(const AcEdCommand& command) {
  // The group name is matched letter for letter, the command name without regard to case.
  const auto group = groupHelp().find(command.groupName());
  if (group == groupHelp().end()) return nullptr;
  const auto found = group->second.find(rxUpper(command.globalName()));
  return found == group->second.end() ? nullptr : &found->second;
}

// Who has the name already: "the host", a group's name, or empty when it is free.
std::wstring ownerOf(const wchar_t* name) {
  if (pxaFindHostCommand(name)) return L"the host";
  if (const AcEdCommand* command = acedRegCmds->lookupCmd(name)) return command->groupName();
  return {};
}

// Whether the row may be added; prints why not.
bool acceptable(const PxaCommandRow& row, const wchar_t* group) {
  if (!row.name || !*row.name || !row.handler) {
    acutPrintf(L"\nA command of %s without a name or handler is not added.", group);
    return false;
  }
  // Rows are checked one by one after the earlier ones were added, so a name that stands twice in
  // the host's table is refused the second time.
  std::wstring owner = ownerOf(row.name);
  if (!owner.empty()) {
    acutPrintf(L"\nCommand %s of %s is not added: %s has that name already.", row.name, group,
               owner.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool pxaAddHostCommands(std::span<const PxaCommandRow> rows) {
  bool all = true;
  for (const PxaCommandRow& row : rows) {
    if (acceptable(row, L"the host"))
      hostCommands()[rxUpper(row.name)] = row;
    else
      all = false;
  }
  return all;
}

void pxaRemoveHostCommands(std::span<const PxaCommandRow> rows) {
  for (const PxaCommandRow& row : rows)
    if (row.name) hostCommands().erase(rxUpper(row.name));
}

// The pointer stays good while other commands come and go, because a map does not move its
// entries; it ends when this entry is removed.
const PxaCommandRow* pxaFindHostCommand(const wchar_t* name) {
  if (!name) return nullptr;
  auto it = hostCommands().find(rxUpper(name));
  return it == hostCommands().end() ? nullptr : &it->second;
}

std::vector<std::wstring> pxaHostCommandNames() {
  std::vector<std::wstring> names;
  for (const auto& [name, command] : hostCommands()) names.push_back(name);
  return names;
}

bool pxaAddCommandGroup(const wchar_t* group, std::span<const PxaCommandRow> rows) {
  bool all = true;
  for (const PxaCommandRow& row : rows) {
    if (!acceptable(row, group)) {
      all = false;
      continue;
    }
    // Registration comes before the help is stored, so a command that is refused leaves no help
    // text behind.
    if (const Acad::ErrorStatus es =
            acedRegCmds->addCommand(group, row.name, row.name, row.flags, row.handler);
        es != Acad::eOk) {
      acutPrintf(L"\nCommand %s of %s is not added: the host refused it (%ls).", row.name, group,
                 Acad::errorStatusWords(es));
      all = false;
      continue;
    }
    RowHelp& help = groupHelp()[group][rxUpper(row.name)];
    help.does = row.help ? row.help : L"";
    // An entry already under this key is reused, so its old prompts must go before the new ones
    // are appended.
    help.prompts.clear();
    for (const wchar_t* prompt : row.prompts)
      if (prompt) help.prompts.emplace_back(prompt);
  }
  return all;
}

// Undoes both halves of pxaAddCommandGroup: the registered commands and the copied help. Erasing
// the help of a group that has none does nothing.
void pxaRemoveCommandGroup(const wchar_t* group) {
  acedRegCmds->removeGroup(group);
  groupHelp().erase(group);
}

std::wstring pxaGroupCommandHelp(const AcEdCommand& command) {
  const RowHelp* help = rowHelp(command);
  return help ? help->does : std::wstring();
}

std::vector<std::wstring> pxaGroupCommandPrompts(const AcEdCommand& command) {
  const RowHelp* help = rowHelp(command);
  return help ? help->prompts : std::vector<std::wstring>();
}

std::vector<PxaCommandRow> pxaRowsWithHandlers(std::span<const PxaCommandRow> rows) {
  std::vector<PxaCommandRow> withHandlers;
  for (const PxaCommandRow& row : rows)
    if (row.handler) withHandlers.push_back(row);
  return withHandlers;
}
