// The system's version, the version gate of the modules, and the host window's dress.
#pragma once

#include "host/base/cstring.h"
#include "host/rx/rxapp.h"
#include "host/win/icon.h"
#include "plandb/helpers/export.h"

// 6.0, 6.0, build 1001 of "20120216".
PLANDB_API void M_GetPxaVer(double& major, double& minor, int& build, CString& date);

// 1 when both versions are exactly 6.0, else 0.
PLANDB_API int M_CheckPxaVer(double module, double enabler);

// Dresses the host's main window with the system's title (in this host the terminal, when the
// output goes to one); nothing without a main window.
PLANDB_API void M_SetPxaWindowText();

// The system's icon, "pxa.png" of the images folder, loaded once and kept by the enabler (the
// caller does not free it); null when it is missing.
PLANDB_API HICON M_GetPxaIcon();

// 1 when an application of that file name ("acwipeout.arx") is loaded, compared without regard
// to case and in full; else 0.
PLANDB_API int M_IsModuleLoaded(const wchar_t* name);

// The enabler's entry point: on initialise it unlocks itself, declares itself aware of several
// documents, loads "acismui.arx", registers its classes and its service; on unload it undoes
// that. Always kRetOK.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);

namespace plandb {
// The main window's title: the system's name and major version.
CString mainWindowTitle();
// Forgets the icon loaded so far.
void resetWindow();
constexpr const wchar_t* kServiceName = L"PLANDB_DBXSERVICE";
constexpr const wchar_t* kSolidUiModule = L"acismui.arx";
}  // namespace plandb
