// A hatch's pattern definition lines written as the lines of a pattern file.
#pragma once

#include <string>
#include <vector>

#include "host/db/hatch.h"

namespace text {

// "*name" and then one line per line family, at pattern scale 1, the hatch's angle included.
std::vector<std::wstring> patternFileLines(const AcDbHatch& hatch);

// Drops the trailing zeros and bare points of every value that a comma follows.
std::wstring tidyPatternNumbers(std::wstring line);

}  // namespace text
