// The platform's basic integer and handle types, with their Windows widths (LONG and DWORD are
// 32 bits here too).
#pragma once

#include <cstdint>

using BYTE = unsigned char;
using WORD = unsigned short;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using LONGLONG = long long;  // distinct from long, which is 4 bytes in files
using ULONGLONG = unsigned long long;
using COLORREF = DWORD;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
