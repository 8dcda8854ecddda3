// The map desk's own values under the machine's key "Software\PxaWare\pxa5": the installation
// folder "pxadir" and the last workspace, "gistype" and "gisfile".
#pragma once

#include "host/base/cstring.h"

extern const wchar_t* const kMapdeskKey;  // "Software\PxaWare\pxa5"

// A string value of a key of the machine; false, text untouched, when it is missing or no
// string.
bool ReadLocalMachineString(const wchar_t* key, const wchar_t* name, CString& text);
// Writes a string value under the map desk's key, which must exist (it is not created).
bool WriteLocalMachineString(const wchar_t* name, const CString& text);
bool ReadSetting(const wchar_t* name, CString& text);
// "pxadir" with a separator at its end; false, text untouched, when there is none.
bool ReadInstallFolder(CString& text);
// The path of the mapping database: data/gisdata.mdb in the installation folder, relative to the
// current folder without one.
CString MappingDatabasePath();
