// The hatch pattern names of the host's pattern file "acad.pat", for the pattern choosers.
#pragma once

#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "plandb/helpers/export.h"

namespace plandb {

// The names that the bytes of a pattern file declare, in file order: a '*' that starts the file
// or follows a byte below 0x20 starts a name (at most 255 bytes), a ',' or a byte up to 0x20 ends
// it; a name still open at the end is dropped. Names are read in the system code page.
PLANDB_API std::vector<CString> patternNamesIn(std::string_view bytes);

// Empties `names` and fills it from "acad.pat" found on the search path: 1 when a name was found.
PLANDB_API int ReadAcadPatNames(std::vector<CString>& names);

}  // namespace plandb
