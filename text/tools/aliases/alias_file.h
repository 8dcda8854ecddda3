// The host's command-alias file as the alias editor reads and writes it: one row of four texts
// (alias, command, flag, prompt) for each line that holds a comma.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/cstring.h"

namespace text {

enum AliasColumn { kColumnAlias, kColumnCommand, kColumnFlag, kColumnPrompt };
using AliasRow = std::array<CString, 4>;

// The file's bytes, one character a byte. A line without a comma and a last line without a line
// end give no row; only the first four fields count, each without its leading spaces.
std::vector<AliasRow> readAliasBytes(std::string_view bytes);
// The rows of the file at `path`; none when it cannot be read.
std::vector<AliasRow> readAliasFile(const CString& path);

// A command alias when the command begins with "*", else an external command; CR LF ends each.
std::string aliasLine(const AliasRow& row);
std::string aliasFileBytes(const std::vector<AliasRow>& rows);

// Writes the rows under a temporary name, then keeps the file as "<path>.bak" and gives the new
// one its name. False, with the old file in place and why in `why`, when any step fails.
bool writeAliasFile(const CString& path, const std::vector<AliasRow>& rows, CString& why);

}  // namespace text
