// Runs an area's command as a script line runs it, so that a test sees whether it failed.
#pragma once

#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"

namespace texttest {

// True when the command ran without failing.
inline bool runAsCommand(const wchar_t* name, AcRxFunctionPtr handler) {
  const PxaCommandRow rows[] = {{name, handler, ACRX_CMD_MODAL}};
  pxaAddHostCommands(rows);
  const bool ran = pxaRunCommandLine(name);
  pxaRemoveHostCommands(rows);
  return ran;
}

}  // namespace texttest
