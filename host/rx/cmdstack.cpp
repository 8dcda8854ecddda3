/*
 * Keeps the named commands in groups and finds them by name without regard to case. One stack is
 * put into the system registry by a class initializer, and acedCommandStackOf fetches it from
 * there. Groups are stored oldest first and searched from the back, so a newer group hides equal
 * names in older ones. The stack owns its commands, and a group lives only while it holds at least
 * one: addCommand makes it with its first command, and the removing methods drop it with its last.
 */
#include "host/rx/cmdstack.h"

#include <cwctype>

#include "host/rx/nocase.h"
#include "host/rx/rxapp.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdict.h"

PXA_RX_DEFINE_MEMBERS(AcEdCommandStack, AcRxObject, 0, 0, 0, nullptr, nullptr)

namespace {

// Refuses null, empty and any name with white space in it, not just blank ones.
bool isValidName(const wchar_t* name) {
  if (!name || !*name) return false;
  for (const wchar_t* p = name; *p; ++p)
    if (std::iswspace(*p)) return false;
  return true;
}

void registerCommandStack() {
  // The class is set up before the first object of it is made.
  AcEdCommandStack::rxInit();
  acrxSystemRegistry()->atPut(ACRX_COMMAND_STACK, new AcEdCommandStack);
}

// Initializing this constant is what hands the function over; nothing reads the value.
const bool registered = acrxAddHostClassInit(&registerCommandStack);

}  // namespace

AcEdCommandStack::~AcEdCommandStack() = default;

// The pointer leads into groups_, so adding or erasing a group makes it stale.
AcEdCommandStack::Group* AcEdCommandStack::findGroup(const wchar_t* name) {
  for (Group& g : groups_)
    if (rxEqualNoCase(g.name, name)) return &g;
  return nullptr;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const wchar_t* cmdGroupName,
                                               const wchar_t* cmdGlobalName,
                                               const wchar_t* cmdLocalName, int commandFlags,
                                               AcRxFunctionPtr functionAddr, AcEdUIContext*,
                                               int fcode, void*, AcEdCommand** cmdPtrRet) {
  if (cmdPtrRet) *cmdPtrRet = nullptr;
  // Must come before the checks, as a missing local name is allowed and becomes the global one.
  if (!cmdLocalName || !*cmdLocalName) cmdLocalName = cmdGlobalName;
  if (!isValidName(cmdGroupName) || !isValidName(cmdGlobalName) || !isValidName(cmdLocalName) ||
      !functionAddr)
    return Acad::eInvalidInput;
  Group* group = findGroup(cmdGroupName);
  if (group) {
    // Only this group is searched, so another group may use the same name. A global name is not
    // compared with local names.
    for (const auto& cmd : group->commands)
      if (rxEqualNoCase(cmd->globalName(), cmdGlobalName) ||
          rxEqualNoCase(cmd->localName(), cmdLocalName))
        return Acad::eDuplicateKey;
  } else {
    // Reached only after the arguments passed, so a refused call leaves no empty group behind.
    groups_.push_back(Group{cmdGroupName, {}});
    group = &groups_.back();
  }
  group->commands.push_back(std::make_unique<AcEdCommand>(cmdGroupName, cmdGlobalName, cmdLocalName,
                                                          commandFlags, functionAddr, fcode,
                                                          acrxCurrentApp()));
  // Still owned by the stack: the pointer holds while the group grows, but ends with the command.
  if (cmdPtrRet) *cmdPtrRet = group->commands.back().get();
  return Acad::eOk;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const wchar_t* cmdName) const {
  if (!cmdName) return nullptr;
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g)
    for (const auto& cmd : g->commands)
      if (rxEqualNoCase(cmd->globalName(), cmdName)) return cmd.get();
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const wchar_t* cmdName) const {
  if (!cmdName) return nullptr;
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g)
    for (const auto& cmd : g->commands)
      if (rxEqualNoCase(cmd->localName(), cmdName)) return cmd.get();
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const wchar_t* cmdName) const {
  // A global name in any group wins over a local name, even one in a newer group.
  AcEdCommand* cmd = lookupGlobalCmd(cmdName);
  return cmd ? cmd : lookupLocalCmd(cmdName);
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const wchar_t* cmdGroupName,
                                              const wchar_t* cmdGlobalName) {
  Group* group = cmdGroupName ? findGroup(cmdGroupName) : nullptr;
  if (!group || !cmdGlobalName) return Acad::eKeyNotFound;
  auto& cmds = group->commands;
  for (auto it = cmds.begin(); it != cmds.end(); ++it)
    if (rxEqualNoCase((*it)->globalName(), cmdGlobalName)) {
      cmds.erase(it);
      // The reference cmds ends with the group, so nothing may use it after this.
      if (cmds.empty()) removeGroup(cmdGroupName);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const wchar_t* groupName) {
  for (auto g = groups_.begin(); g != groups_.end(); ++g)
    if (groupName && rxEqualNoCase(g->name, groupName)) {
      groups_.erase(g);
      return Acad::eOk;
    }
  return Acad::eKeyNotFound;
}

int AcEdCommandStack::removeCommandsOfApp(void* app) {
  // Null marks the host's own commands, which must stay.
  if (!app) return 0;
  int removed = 0;
  for (Group& g : groups_)
    std::erase_if(g.commands, [&](const std::unique_ptr<AcEdCommand>& cmd) {
      // The count rises only when the application matches, and the raised count is nonzero, so it
      // also reads as true.
      return cmd->app() == app && ++removed;
    });
  std::erase_if(groups_, [](const Group& g) { return g.commands.empty(); });
  return removed;
}

bool AcEdCommandStack::hasGroup(const wchar_t* groupName) const {
  return const_cast<AcEdCommandStack*>(this)->findGroup(groupName) != nullptr;
}

// The snapshot holds plain pointers, so no command in it may be removed while the iterator is in
// use.
AcEdCommandIterator* AcEdCommandStack::iterator() const {
  std::vector<const AcEdCommand*> all;
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g)
    for (const auto& cmd : g->commands) all.push_back(cmd.get());
  return new AcEdCommandIterator(std::move(all));
}

AcEdCommandStack* acedCommandStackOf() {
  return AcEdCommandStack::cast(acrxSystemRegistry()->at(ACRX_COMMAND_STACK));
}
