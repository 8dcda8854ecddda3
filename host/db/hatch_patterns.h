// The host's pattern file, where hatches find predefined and custom patterns by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/ge/hatch_pattern.h"

// The pattern file "acad.pat" as the host's file search finds it (UTF-8; empty when none is).
std::string acdbDefaultHatchPatternFile();

// Sets how the pattern file is found (tests name one); null restores the file search.
void acdbSetHatchPatternFileLocator(std::function<std::string()> locate);

// The names of the pattern file's patterns, in the file's order (empty when there is no file).
std::vector<std::wstring> acdbHatchPatternNames();

// The pattern of that name (without regard to case) from the pattern file, read again only when
// its path changes; "SOLID" is known without a file. Null when there is none.
const HatchPattern* acdbHatchPattern(std::wstring_view name);

// The lines held once for every hatch that has lines equal to them to the bit (most hatches of a
// drawing share a few patterns); null for none.
std::shared_ptr<const std::vector<HatchPatternLine>> acdbSharedPatternLines(
    std::vector<HatchPatternLine> lines);
