// Opening a file with its program and an address in the desktop's browser: a fixed program is
// started with the path or address as its one argument, never through a shell. Without a desktop
// (no DISPLAY or WAYLAND_DISPLAY), or while a test records, the request is recorded and printed
// instead of run.
#pragma once

#include <functional>
#include <vector>

#include "host/base/cstring.h"

struct PxaShellRequest {
  CString program;   // "xdg-open", or the browser BROWSER names
  CString argument;  // the path or the address
};

// Opens the file with the program the desktop associates with it (xdg-open).
bool pxaOpenWithProgram(const CString& path);
// Opens the address in the browser: the program BROWSER names, else xdg-open.
bool pxaOpenInBrowser(const CString& address);

// The requests recorded since the last clear, oldest first.
const std::vector<PxaShellRequest>& pxaShellRequests();
void pxaClearShellRequests();
// Records every request from now on (true) or goes back to the desktop's choice (false).
void pxaRecordShellRequests(bool record);
