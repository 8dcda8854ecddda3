// A handler run as a command through the command line, so that a test sees whether it failed.
#pragma once

#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"

// True when the handler ran without marking itself failed.
inline bool runAsCommand(AcRxFunctionPtr handler) {
  const PxaCommandRow rows[] = {{L"PXATESTRUN", handler, 0}};
  if (!pxaAddCommandGroup(L"PXA_TEST_CMD", rows)) return false;
  const bool ok = pxaRunCommandLine(L"PXATESTRUN");
  pxaRemoveCommandGroup(L"PXA_TEST_CMD");
  return ok;
}
