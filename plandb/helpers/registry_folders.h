// Product registry values, the installation folder and the folders below it, file-path parts.
#pragma once

#include "host/base/cstring.h"
#include "host/win/registry.h"
#include "plandb/helpers/export.h"

// Registry values. Texts longer than 259 characters count as missing.
// A string value of a key: 1 and the text, or 0 with the output untouched.
PLANDB_API int M_GetRegStr(HKEY root, CString subkey, CString name, CString& value);
// A value of the product key of the current user, or of a subkey below it.
PLANDB_API int M_GetPxaReg(CString name, CString& value);
PLANDB_API int M_GetPxaReg(CString subkey, CString name, CString& value);
// Writes a string value: the product key must exist; a subkey is created when missing.
PLANDB_API int M_SetPxaReg(CString name, CString value);
PLANDB_API int M_SetPxaReg(CString subkey, CString name, CString value);
// The land-use code standard "CodeType": 1 the 1990 code, 2 the village code, else the 2011 code.
PLANDB_API int M_GetLandCodeType();
// Mode 1 stores the factor; any other mode gives the cached factor, read from "sundist" when
// none is cached (1.2 for a missing value or one of 0 or below). Always 1.
PLANDB_API int M_GetSundist(int mode, double& factor);

// Names the host's unnamed profile the default of its profile list (the key must exist): 1 when
// written.
PLANDB_API int M_SetDefaultProfiles();

// Folders, each with a trailing "/"; 0 with the output untouched while the installation folder
// ("pxadir") cannot be read.
PLANDB_API int M_GetPxaStrFromFile(CString& folder);
PLANDB_API int M_GetPxaSysDir(CString& folder);
PLANDB_API int M_GetPxaImagesDir(CString& folder);
PLANDB_API int M_GetPxaLibDir(CString& folder);
// The data folder of the current land-use code standard.
PLANDB_API int M_GetPxaDataDir(CString& folder);

// 1 when the host's file search finds the file.
PLANDB_API int M_HasFile(CString name);

// The text after the last path separator (backslash or slash), or the whole text.
PLANDB_API CString M_GetFileName(const CString& path);
// The text after the last full stop of the whole path, or "".
PLANDB_API CString M_GetFileExt(const CString& path);
// The file name up to its last full stop, or the whole file name.
PLANDB_API CString M_GetFileTitle(const CString& path);
// Lets the user choose a folder with the title: 1 and its path, or 0 (output untouched) when
// cancelled.
PLANDB_API int M_GetDirPath(CString title, CString& folder);

namespace plandb {
// Forgets the installation folder and the sunlight factor read so far.
void resetFolders();
// What is wrong with the installation folder: it cannot be read or names no folder, with the
// registry value looked for; "" when it is there.
PLANDB_API CString installationProblem();
// Says that on the command line (the enabler does it once, as it loads).
void tellWhenNoInstallation();
}  // namespace plandb
