// Parcel numbers counted on from a first number such as A-01.
#pragma once

#include "host/base/cstring.h"

namespace rgix {

// The number of a fresh drawing's first parcel, whichever command makes it.
inline constexpr const wchar_t* kFirstLandNo = L"A-01";

// The number `step` places after `first`: the trailing one or two digits of `first` counted on,
// at least two digits wide ("A-9" and 1 give "A-10", "AB" and 0 "AB00"). Empty when `first` has
// fewer than two characters.
CString M_NextLandNo(const CString& first, int step);

}  // namespace rgix
