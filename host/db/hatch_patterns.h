// The host's pattern file, where hatches find predefined and custom patterns by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/ge/hatch_pattern.h"

// The pattern file's path when nothing better is known: "support/acad.pat" of the folder named
// by PXA_DIST, else "dist/support/acad.pat" from the working folder.
std::string acdbDefaultHatchPatternFile();

// Sets how the pattern file is found (the editor looks it up on its support path first).
void acdbSetHatchPatternFileLocator(std::function<std::string()> locate);

// The pattern of that name (without regard to case) from the pattern file, read again only when
// its path changes; "SOLID" is known without a file. Null when there is none.
const HatchPattern* acdbHatchPattern(std::wstring_view name);
