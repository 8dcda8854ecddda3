// The host's own commands (LINE, ZOOM, ARX, OPEN, ...), run by name from the command line.
#pragma once

#include <string>
#include <vector>

#include "host/rx/cmdstack.h"

struct PxaHostCommand {
  const wchar_t* name;      // the English name CAD users type
  AcRxFunctionPtr run;      // asks its own prompts
  int flags;                // ACRX_CMD_MODAL, ACRX_CMD_TRANSPARENT, ...
};

// Adds host commands. Each host folder registers its table once at library start-up:
//   constexpr PxaHostCommand kCommands[] = {{L"LINE", &lineCommand, ACRX_CMD_MODAL}, ...};
//   static const bool added = pxaAddHostCommands(kCommands);
// A name already there is replaced (the later table wins). Always true.
bool pxaAddHostCommand(const PxaHostCommand& command);
template <size_t N> bool pxaAddHostCommands(const PxaHostCommand (&rows)[N]) {
  for (const PxaHostCommand& row : rows) pxaAddHostCommand(row);
  return true;
}
// The host command of that name (without regard to case), or null.
const PxaHostCommand* pxaFindHostCommand(const wchar_t* name);
// The names of all host commands, alphabetically.
std::vector<std::wstring> pxaHostCommandNames();
