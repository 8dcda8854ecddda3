// The facility library "管线设施.dwg": every block of it not named "*..." is a facility.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace pxa {

inline constexpr const wchar_t* kFacilityLibraryFile = L"管线设施.dwg";

// The library's path in the data folder of the current land-code standard; empty when the
// installation folder is unknown.
CString facilityLibraryPath();
// The facility names in the library's block-table order; empty when it does not read.
std::vector<CString> facilityNames(const CString& libraryPath);

}  // namespace pxa
