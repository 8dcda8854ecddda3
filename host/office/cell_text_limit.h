// The longest text a workbook's cell may hold as it is read, in bytes of UTF-8 as the file holds
// it: a workbook with a longer one is refused, so that a small file (a text of blanks packs a
// thousandfold) cannot make its reader take minutes and gigabytes. A cell holds at most 32,767
// characters, which take well under 1 MB written out even with every character escaped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t kDefaultCellTextLimit = std::size_t(1) << 20;

// The limit in force for every workbook read from now on; a setting of the process.
std::size_t workbookCellTextLimit();
void setWorkbookCellTextLimit(std::size_t bytes);

// Whether a cell's text (UTF-8, escapes not yet decoded) is within the limit.
bool withinCellTextLimit(std::string_view utf8);
// Why a part is refused: "the part xl/sharedStrings.xml holds a text of more than 1048576 bytes".
std::wstring cellTextTooLong(std::string_view part);
