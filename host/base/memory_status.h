// The memory status record: the machine's physical memory, its commit space (memory and swap)
// and the process's address space, from the system's memory counters.
#pragma once

#include <cstddef>
#include <string_view>

#include "host/base/wintypes.h"

using SIZE_T = std::size_t;

struct MEMORYSTATUS {
  DWORD dwLength = 0;      // the caller sets the record's size
  DWORD dwMemoryLoad = 0;  // per cent of physical memory in use
  SIZE_T dwTotalPhys = 0;  // bytes, as every count below
  SIZE_T dwAvailPhys = 0;
  SIZE_T dwTotalPageFile = 0;  // physical memory and swap
  SIZE_T dwAvailPageFile = 0;
  SIZE_T dwTotalVirtual = 0;  // the process's user address space
  SIZE_T dwAvailVirtual = 0;  // of it, what the process has not taken
};

// Fills the record (all but dwLength) from /proc/meminfo and the process's own size; counts the
// system does not give stay 0.
void GlobalMemoryStatus(MEMORYSTATUS* status);

// The same from the texts of /proc/meminfo and /proc/self/status, for tests.
void pxaMemoryStatusFrom(std::string_view meminfo, std::string_view processStatus,
                         MEMORYSTATUS& status);
