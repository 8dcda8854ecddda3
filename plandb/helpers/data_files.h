// Files of the data folder of the current code standard, by name.
#pragma once

#include <string_view>

#include "host/base/cstring.h"
#include "plandb/helpers/export.h"

// The data folder followed by name; 0 when no data folder can be formed.
PLANDB_API int M_GetDataFilePath(CString name, CString& path);
// Why a data-folder file cannot be had without a data folder: "NAME: reason".
PLANDB_API CString M_NoDataFolderReason(CString name);
// Writes the data folder's file whole through a temporary file: 1, or 0 and why ("FILE:
// reason").
PLANDB_API int M_WriteDataFile(CString name, std::string_view bytes, CString* why = nullptr);
