// The facility symbol library: the drawing whose blocks are the facility symbols, and the list
// file beside it that caches their names.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "plandb/helpers/parameter_file.h"
#include "rgix/common/data_folder.h"

namespace rgix {

inline constexpr const wchar_t* kSymbolList = L"公建符号库.dat";
inline constexpr const wchar_t* kSymbolListHeader = L"500";

// The names of the list file; none for a missing or damaged file or another header (a damaged
// one is kept as 公建符号库.dat.damaged); nothing is told.
plandb::ParameterFileRead readSymbolList(const CString& path, CStringArray& names);
// Writes the list file whole (a failed write leaves the old file); false when it cannot.
bool writeSymbolList(const CString& path, const CStringArray& names);
// The block names of the library drawing in table order, without those beginning with "*";
// false when the drawing cannot be read.
bool libraryBlockNames(const CString& drawing, CStringArray& names);
// Refresh: the drawing's names, in its order, into `names` and the list file; false, with the
// names and the file left, when the drawing cannot be read. `written` tells whether the file was.
bool refreshSymbolList(const CString& drawing, const CString& list, CStringArray& names,
                       bool* written = nullptr);

}  // namespace rgix
