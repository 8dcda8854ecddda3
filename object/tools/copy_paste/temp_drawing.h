// The temporary drawing that carries copied entities between drawings and running hosts of one
// user, and the time-stamp name of a pasted block.
#pragma once

#include <cstdint>

#include "host/base/cstring.h"

namespace object {

// "PXA_TMP.DWG" in the user's private temporary folder: 1 with the path; 0 with the reason when
// the folder cannot be had.
int M_GetTmpDwgPath(CString& path, CString* why = nullptr);

// The system time as a file time: 100-nanosecond steps since 1601-01-01 UTC.
std::uint64_t fileTimeNow();
// The block name of a paste: the high and then the low 32 bits of the file time, each in
// upper-case hexadecimal without leading zeros.
CString pasteBlockName(std::uint64_t fileTime);

}  // namespace object
