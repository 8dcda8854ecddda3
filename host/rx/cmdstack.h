// The command stack: command groups of named commands that the command line runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/rx/rxobject.h"

// Command flags.
#define ACRX_CMD_MODAL 0x00000000
#define ACRX_CMD_TRANSPARENT 0x00000001  // may run inside another command's prompt ('name)
#define ACRX_CMD_USEPICKSET 0x00000002   // takes the pickfirst selection
#define ACRX_CMD_REDRAW 0x00000004       // keeps the pickfirst selection and grips
#define ACRX_CMD_NOMULTIPLE 0x00000010
#define ACRX_CMD_SESSION 0x00200000

typedef void (*AcRxFunctionPtr)();

class AcEdUIContext;

// One registered command.
class AcEdCommand {
 public:
  AcEdCommand(std::wstring group, std::wstring globalName, std::wstring localName, int flags,
              AcRxFunctionPtr function, int functionCode, void* app)
      : group_(std::move(group)),
        globalName_(std::move(globalName)),
        localName_(std::move(localName)),
        flags_(flags),
        function_(function),
        functionCode_(functionCode),
        app_(app) {}
  const wchar_t* groupName() const { return group_.c_str(); }
  const wchar_t* globalName() const { return globalName_.c_str(); }
  const wchar_t* localName() const { return localName_.c_str(); }
  int commandFlags() const { return flags_; }
  AcRxFunctionPtr functionAddr() const { return function_; }
  int functionCode() const { return functionCode_; }
  // The application that registered the command (null for the host's own).
  void* app() const { return app_; }

 private:
  std::wstring group_, globalName_, localName_;
  int flags_;
  AcRxFunctionPtr function_;
  int functionCode_;
  void* app_;
};

// Walks every command, newest group first, commands in the order they were added.
class AcEdCommandIterator {
 public:
  explicit AcEdCommandIterator(std::vector<const AcEdCommand*> commands)
      : commands_(std::move(commands)) {}
  bool done() const { return pos_ >= commands_.size(); }
  bool next() {
    ++pos_;
    return !done();
  }
  const AcEdCommand* command() const { return done() ? nullptr : commands_[pos_]; }
  const wchar_t* commandGroup() const { return done() ? nullptr : commands_[pos_]->groupName(); }

 private:
  std::vector<const AcEdCommand*> commands_;
  size_t pos_ = 0;
};

// The host's command stack, in the system registry as "ACAD_REGISTERED_COMMANDS".
class AcEdCommandStack : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcEdCommandStack);
  ~AcEdCommandStack() override;

  // Adds a command to a group (the group is made when new; a new group goes on top).
  // eDuplicateKey when the group has the global or local name already; eInvalidInput for an
  // empty or blank name or a null function.
  Acad::ErrorStatus addCommand(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName,
                               const wchar_t* cmdLocalName, int commandFlags,
                               AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext = nullptr,
                               int fcode = -1, void* hResourceHandle = nullptr,
                               AcEdCommand** cmdPtrRet = nullptr);
  // Lookup without regard to case, newest group first; null when none.
  AcEdCommand* lookupGlobalCmd(const wchar_t* cmdName) const;
  AcEdCommand* lookupLocalCmd(const wchar_t* cmdName) const;
  // By global name, then by local name.
  AcEdCommand* lookupCmd(const wchar_t* cmdName) const;
  // eKeyNotFound when the group or the command is not there.
  Acad::ErrorStatus removeCmd(const wchar_t* cmdGroupName, const wchar_t* cmdGlobalName);
  Acad::ErrorStatus removeGroup(const wchar_t* groupName);
  // Removes every command of an application (those it left behind when it unloaded).
  int removeCommandsOfApp(void* app);
  bool hasGroup(const wchar_t* groupName) const;
  // A new iterator over a snapshot of the commands; the caller deletes it.
  AcEdCommandIterator* iterator() const;

 private:
  struct Group {
    std::wstring name;
    std::vector<std::unique_ptr<AcEdCommand>> commands;
  };
  Group* findGroup(const wchar_t* name);
  std::vector<Group> groups_;  // oldest first
};

// The command stack of the system registry.
AcEdCommandStack* acedCommandStackOf();
#define acedRegCmds (acedCommandStackOf())
