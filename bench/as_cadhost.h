// Included by a benchmark that runs as cadhost runs: the allocator asking for huge pages and
// growing the heap in large steps, which decides how dear fresh memory is.
#pragma once

#include "host/base/hugepages.h"

namespace bench_startup {
inline const bool runsAsCadhost = (pxaRestartWithHugePages(), pxaGrowHeapInLargeSteps(), true);
}  // namespace bench_startup
