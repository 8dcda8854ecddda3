// Large drawings make millions of small objects. Where the system gives transparent huge pages
// only on request, the C library's allocator asks for them when told so at start-up, which
// roughly halves the processor time of reading and drawing them.
#pragma once

#include <string>

// The allocator settings (the GLIBC_TUNABLES value) with huge pages asked for, and larger
// per-thread caches of freed blocks unless the current value sets them, given the current value
// (null: unset); empty when the current value already says whether to use huge pages.
std::string pxaTunablesWithHugePages(const char* current);

// Starts the running program again with huge pages asked for, unless the environment already
// says whether to use them. Returns when it did not start again.
void pxaRestartWithHugePages();

// Lets the heap grow in steps of 64 MB: reading a large drawing then asks the kernel for memory a
// few times rather than thousands, so that the threads reading it fault pages in side by side
// instead of queueing behind each other's requests. Blocks of up to 32 MB come from the heap and
// go back to it for reuse, rather than being mapped afresh each time. Threads share two arenas,
// which such a heap would otherwise keep at each thread's peak.
void pxaGrowHeapInLargeSteps();
