// HELP and ?: the commands of the host and of the loaded modules by group, or what one asks.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/commands/commands.h"
#include "host/commands/utility/utility_commands.h"
#include "host/ed/aliases.h"
#include "host/ed/command_names.h"
#include "host/ed/command_tables.h"
#include "host/ed/prompts.h"
#include "host/rx/cmdstack.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// One group's names, wrapped at about 90 columns under its heading.
void printGroup(const std::wstring& group, const std::vector<std::wstring>& names) {
  std::wstring line = L"  " + group + L":";
  for (const std::wstring& name : names) {
    // The blank before the name is not counted, so a line of 85 with a name of 5 still passes and
    // grows to 91. The full line is printed before a new one is started.
    if (line.size() + name.size() > 90) acutPrintf(L"\n%ls", line.c_str()), line = L"    ";
    line += L" " + name;
  }
  // The last line is still unprinted when the loop ends; a group without names shows just its
  // heading.
  acutPrintf(L"\n%ls", line.c_str());
}

// One command of a module with what it does.
struct ModuleCommand {
  std::wstring name, help;
};

// A module group's commands, one a line, their help texts in a column.
void printModuleGroup(const std::wstring& group, const std::vector<ModuleCommand>& commands) {
  std::size_t width = 0;
  for (const ModuleCommand& command : commands) width = std::max(width, command.name.size());
  acutPrintf(L"\n  %ls:", group.c_str());
  for (const ModuleCommand& command : commands) {
    std::wstring line = L"    " + command.name;
    // Pads to the widest name plus two: beside MakeParcel (10), lp gets 10 - 2 + 2 = 10 blanks. As
    // width is the largest size, the subtraction cannot wrap below zero.
    if (!command.help.empty())
      line += std::wstring(width - command.name.size() + 2, L' ') + command.help;
    acutPrintf(L"\n%ls", line.c_str());
  }
}

void listCommands() {
  acutPrintf(L"\nCommands of the host:");
  for (const PxaCommandTable& table : pxaHostCommandTables()) {
    std::vector<std::wstring> names;
    for (const PxaCommandRow& row : table.rows) names.push_back(row.name);
    printGroup(table.group, names);
  }
  // The map gathers a group's commands even if the iterator meets them apart, and puts the groups
  // in order of name; within a group the iterator's order stays.
  std::map<std::wstring, std::vector<ModuleCommand>> groups;
  std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
  for (; !it->done(); it->next()) {
    const AcEdCommand& command = *it->command();
    groups[it->commandGroup()].push_back({command.localName(), pxaGroupCommandHelp(command)});
  }
  if (!groups.empty()) acutPrintf(L"\nCommands of the loaded modules:");
  for (const auto& [group, commands] : groups) printModuleGroup(group, commands);
  acutPrintf(
      L"\nAny system variable can be typed by its name; HELP name tells what a command asks.");
}

// The prompts a module's command asks, one a line, as its row names them.
void printPrompts(const std::vector<std::wstring>& prompts) {
  const wchar_t* lead = L"  It asks: ";
  for (const std::wstring& prompt : prompts) {
    // Prompts often start with a newline, which would break the column, so leading newlines and
    // blanks are cut. A prompt of nothing else is skipped and leaves the lead for the next one.
    const size_t first = prompt.find_first_not_of(L"\n ");
    if (first == std::wstring::npos) continue;
    acutPrintf(L"\n%ls%ls", lead, prompt.substr(first).c_str());
    lead = L"           ";
  }
}

// Looks the name up as an alias, then a host command, then a module command; the first of the two
// commands found ends the search.
void describe(const std::wstring& typed) {
  std::wstring name = rxUpper(typed);
  if (std::wstring command = pxaCommandOfAlias(name); !command.empty()) {
    acutPrintf(L"\n%ls is an alias of %ls (acad.pgp).", name.c_str(), command.c_str());
    // The search goes on with the command's name, so "l" prints the alias line and then the help
    // of LINE.
    name = command;
  }
  if (const PxaCommandRow* row = pxaFindHostCommand(name.c_str())) {
    acutPrintf(L"\n%ls: %ls", name.c_str(), row->help ? row->help : L"a command of the host.");
    return;
  }
  if (const AcEdCommand* command = acedRegCmds->lookupCmd(name.c_str())) {
    // With a help text the command shows in its module's spelling, without one in the capitals of
    // the typed name. Its prompts follow in both cases.
    if (const std::wstring help = pxaGroupCommandHelp(*command); !help.empty())
      acutPrintf(L"\n%ls: %ls", command->localName(), help.c_str());
    else
      acutPrintf(L"\n%ls: a command of the module group %ls; it asks its own questions when run.",
                 name.c_str(), command->groupName());
    printPrompts(pxaGroupCommandPrompts(*command));
    return;
  }
  pxaReportUnknownCommand(name);
}

}  // namespace

namespace hostcmd {

void helpCommand() {
  wchar_t answer[256] = L"";
  int rc = acedGetString(0, L"\nEnter command name or [?] <?>: ", answer);
  // Only a cancel leaves here; Enter leaves the answer empty, which lists the commands as ? does.
  if (rc == RTCAN) return;
  std::wstring name = answer;
  if (name.empty() || name == L"?") return listCommands();
  describe(name);
}

}  // namespace hostcmd
