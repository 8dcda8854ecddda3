// Product registry values, the installation folder and the folders below it, file-path parts.
#pragma once

#include "host/win/cstring.h"

// The text after the last path separator (backslash or slash), or the whole text.
CString M_GetFileName(const CString& path);
// The text after the last full stop of the whole path, or "".
CString M_GetFileExt(const CString& path);
// The file name up to its last full stop, or the whole file name.
CString M_GetFileTitle(const CString& path);
