// The computer's name as the network knows it in short: the host name up to its first dot, in
// capitals, at most MAX_COMPUTERNAME_LENGTH characters.
#pragma once

#include "host/base/wintypes.h"

constexpr DWORD MAX_COMPUTERNAME_LENGTH = 15;

// size: in, the buffer's length in characters; out, the name's length without its terminator, or,
// with FALSE for a buffer too small, the length needed with it.
BOOL GetComputerNameW(wchar_t* buffer, DWORD* size);
inline BOOL GetComputerName(wchar_t* buffer, DWORD* size) { return GetComputerNameW(buffer, size); }
