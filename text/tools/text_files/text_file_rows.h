// The rows textin writes from the lines of a text file.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace text {

// The most characters one row of textin holds; a longer line goes on in the rows after it.
constexpr int kRowLength = 511;

// The rows of the lines in file order: an empty line an empty row, a long line as many rows of
// kRowLength characters as it needs.
std::vector<CString> textFileRows(const std::vector<CString>& lines);

}  // namespace text
