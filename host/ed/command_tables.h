// Command tables: the host's own commands and the command groups of modules, added from tables of
// rows when the host starts or a module loads, and taken away again when it unloads.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/rx/cmdstack.h"

// A command that makes no undo step of its own (UNDO, U, REDO, HELP).
#define ACRX_CMD_NOUNDOMARKER 0x00000100

// One command: the name a user types, its handler (which asks its own prompts), its flags
// (ACRX_CMD_MODAL, ACRX_CMD_TRANSPARENT, ...) and, for HELP, what it does and asks. A module's
// row names its prompts: the texts the handler asks with, taken from the same constants, so that
// HELP tells them as they are.
struct PxaCommandRow {
  const wchar_t* name;
  AcRxFunctionPtr handler;
  int flags;
  const wchar_t* help = nullptr;
  std::span<const wchar_t* const> prompts = {};
};

// A named table of rows, in the order they are added.
struct PxaCommandTable {
  const wchar_t* group;
  std::span<const PxaCommandRow> rows;
};

// The rows that have a handler, in order: a module's table keeps, unregistered, the rows whose
// handlers come later.
std::vector<PxaCommandRow> pxaRowsWithHandlers(std::span<const PxaCommandRow> rows);

// Adds the host's own commands. A name the host or a module group has already (without regard
// to case), an empty name or a missing handler is refused with a message and the rest are
// added; false when any row was refused.
bool pxaAddHostCommands(std::span<const PxaCommandRow> rows);
// Takes the rows' names away from the host's commands.
void pxaRemoveHostCommands(std::span<const PxaCommandRow> rows);
// The host command of that name (without regard to case), or null.
const PxaCommandRow* pxaFindHostCommand(const wchar_t* name);
// The names of all host commands, alphabetically.
std::vector<std::wstring> pxaHostCommandNames();

// Adds a module's command group from its table, as its entry point does on the load message.
// Refuses, with a message, each row whose name a host command or another group has already (or
// that is empty or has no handler); false when any row was refused.
bool pxaAddCommandGroup(const wchar_t* group, std::span<const PxaCommandRow> rows);
// Removes the group, as the entry point does on the unload message.
void pxaRemoveCommandGroup(const wchar_t* group);
// What a command of a module group does, in a line, as its row gave it; empty when it gave none.
std::wstring pxaGroupCommandHelp(const AcEdCommand& command);
// The prompts its row named, in order; none when it named none.
std::vector<std::wstring> pxaGroupCommandPrompts(const AcEdCommand& command);
