/*
 * Keeps the host commands in one map keyed by upper-case name, which makes lookup case-blind and
 * the name list sorted.
 */
#include "host/ed/hostcmds.h"

#include <map>

#include "host/rx/nocase.h"

namespace {

std::map<std::wstring, PxaHostCommand>& hostCommands() {
  // Built on first use, so tables may register during static initialisation.
  static std::map<std::wstring, PxaHostCommand> commands;
  return commands;
}

}  // namespace

bool pxaAddHostCommand(const PxaHostCommand& command) {
  // The name pointer is stored as it is, so its text must outlive the map.
  if (command.name && *command.name && command.run)
    hostCommands()[rxUpper(command.name)] = command;
  return true;
}

const PxaHostCommand* pxaFindHostCommand(const wchar_t* name) {
  if (!name) return nullptr;
  auto it = hostCommands().find(rxUpper(name));
  return it == hostCommands().end() ? nullptr : &it->second;
}

std::vector<std::wstring> pxaHostCommandNames() {
  std::vector<std::wstring> names;
  for (const auto& [name, cmd] : hostCommands()) names.push_back(name);
  return names;
}
