// printf-style formatting of wide text with the framework's conventions.
#pragma once

#include <cstdarg>
#include <string>

// Formats like the framework's wide printf: %s and %c take wide text, %S and %hs narrow (UTF-8)
// text, %ld and %lx a 32-bit integer (long is 32 bits there), %lld and %I64d a 64-bit one.
// An unknown conversion stays in the text as written; a number that cannot be rendered gives
// the empty text.
std::wstring formatWideV(const wchar_t* format, va_list args);

// The same with the arguments given directly.
std::wstring formatWide(const wchar_t* format, ...);
