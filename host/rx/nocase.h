// Comparing names without regard to letter case (Latin letters; other characters as they are).
#pragma once

#include <string>
#include <string_view>

bool rxEqualNoCase(std::wstring_view a, std::wstring_view b);
std::wstring rxUpper(std::wstring_view text);
