// The link of an entity to one row of a database table: the text "file;table;key" kept in the
// entity's extended data of the application "dblnk", the table bracketed as the catalog names it.
#pragma once

#include "host/base/cstring.h"

namespace text {

inline constexpr wchar_t kLinkApplication[] = L"dblnk";

// "[name]", or "[owner].[name]" when the catalog gives an owner.
CString TableLinkText(const CString& owner, const CString& name);
// "%s;%s;%s" of the database file, the bracketed table and the row key.
CString MakeLinkText(const CString& database, const CString& table, const CString& key);
// The three pieces: the file before the first ";[", the table from there up to and including the
// first "]" followed by ";", the key after that ";" (maybe empty). False, pieces untouched, when
// the text has no ";[" or no "];" after it.
bool SplitLinkText(const CString& link, CString& database, CString& table, CString& key);

}  // namespace text
