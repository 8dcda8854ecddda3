// The host's profile: the values of the current profile (CPROFILE) under
// "<product key>\Profiles\<profile>\General", and the defaults the host writes there at start.
#pragma once

#include <cstdint>

#include "host/base/cstring.h"
#include "host/base/wintypes.h"

// "<product key>\Profiles\<CPROFILE>\General".
CString pxaProfileGeneralKey();
// "<product key>\Profiles\<CPROFILE>\<subkey>".
CString pxaProfileKey(const wchar_t* subkey);
// A string value of a subkey of the current profile, unexpanded; false when it has none.
bool pxaProfileString(const wchar_t* subkey, const wchar_t* name, CString& value);
// The canvas colour as 0xRRGGBB: the profile's "Drawing Window" "Background" (a colour
// reference, red in the low byte), white without one.
std::uint32_t pxaProfileCanvasColor();
// The value, expanded; else the host's default for it. False for a name with neither.
bool pxaProfileValue(const wchar_t* name, CString& value);
// Writes the defaults of the values the profile lacks, making their folders; false when the
// registry or a folder cannot be written.
bool pxaWriteProfileDefaults();

// Replaces each %NAME% of a set environment variable by its value (others stay as written).
// Gives the characters the result needs with its terminator; the result is copied only when
// `size` holds them. 0 for a null source.
DWORD ExpandEnvironmentStrings(const wchar_t* source, wchar_t* target, DWORD size);
