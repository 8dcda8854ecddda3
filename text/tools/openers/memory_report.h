// The memory status as ListMem prints it.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/base/memory_status.h"

namespace text {

// The seven lines, each beginning with "\n": the memory load and the six byte counts, whole, in
// upper-case hexadecimal.
std::vector<CString> memoryReport(const MEMORYSTATUS& status);

}  // namespace text
