// Opening a file with its program and an address in the desktop's browser: a fixed program is
// started with the path or address as its one argument, never through a shell. Without a desktop
// (no DISPLAY or WAYLAND_DISPLAY), or while a test records, the request is recorded and printed
// instead of run.
#pragma once

#include <functional>
#include <vector>

#include "host/base/cstring.h"

struct PxaShellRequest {
  CString program;   // "xdg-open", the browser BROWSER names, or the program started
  CString argument;  // the path or the address; a started program's parameters as given
  std::vector<CString> arguments;  // a started program's parameters, split
  CString folder;                  // a started program's working folder
};

// Opens the file with the program the desktop associates with it (xdg-open).
bool pxaOpenWithProgram(const CString& path);
// Opens the address in the browser: the program BROWSER names, else xdg-open.
bool pxaOpenInBrowser(const CString& address);

// Starts the program (searched on PATH when it names no folder) with its arguments in the working
// folder (the current one when empty), without a shell and without waiting; false when it cannot
// be started.
bool pxaStartProgram(const CString& program, const std::vector<CString>& arguments,
                     const CString& folder);

// The requests recorded since the last clear, oldest first.
const std::vector<PxaShellRequest>& pxaShellRequests();
void pxaClearShellRequests();
// Records every request from now on (true) or goes back to the desktop's choice (false).
void pxaRecordShellRequests(bool record);
// True when requests are recorded instead of run: while a test records, or without a desktop.
bool pxaShellRequestsRecorded();
void pxaAddShellRequest(PxaShellRequest request);
