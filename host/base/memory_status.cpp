/*
 * Turns the text of the kernel's memory counters into a memory status record. GlobalMemoryStatus
 * reads the two /proc texts and hands them to pxaMemoryStatusFrom, which looks lines up by name
 * and derives the load and the sums. An unreadable file gives an empty text, in which every lookup
 * yields 0.
 */
#include "host/base/memory_status.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The user address space of a 64-bit process: 128 TiB.
constexpr SIZE_T kUserAddressSpace = SIZE_T(1) << 47;

// A "Name:   1234 kB" line's value in bytes; 0 when the text has no such line.
SIZE_T kilobytesOf(std::string_view text, std::string_view name) {
  std::size_t at = 0;
  while ((at = text.find(name, at)) != std::string_view::npos) {
    // A name inside a longer one does not count: it must begin a line and end at the colon.
    const bool lineStart = at == 0 || text[at - 1] == '\n';
    const std::size_t colon = at + name.size();
    if (lineStart && colon < text.size() && text[colon] == ':') {
      std::istringstream value(std::string(text.substr(colon + 1, 32)));
      unsigned long long kilobytes = 0;
      value >> kilobytes;
      return SIZE_T(kilobytes) * 1024;
    }
    at = colon;
  }
  return 0;
}

std::string fileText(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void pxaMemoryStatusFrom(std::string_view meminfo, std::string_view processStatus,
                         MEMORYSTATUS& status) {
  status.dwTotalPhys = kilobytesOf(meminfo, "MemTotal");
  status.dwAvailPhys = kilobytesOf(meminfo, "MemAvailable");
  // Without this cap the subtraction below could wrap, as the type is unsigned.
  if (status.dwAvailPhys > status.dwTotalPhys) status.dwAvailPhys = status.dwTotalPhys;
  // With 8000 bytes in total and 2000 available this gives 6000 * 100 / 8000 = 75.
  status.dwMemoryLoad =
      status.dwTotalPhys == 0
          ? 0
          : DWORD((status.dwTotalPhys - status.dwAvailPhys) * 100 / status.dwTotalPhys);
  status.dwTotalPageFile = status.dwTotalPhys + kilobytesOf(meminfo, "SwapTotal");
  status.dwAvailPageFile = status.dwAvailPhys + kilobytesOf(meminfo, "SwapFree");
  status.dwTotalVirtual = kUserAddressSpace;
  const SIZE_T taken = kilobytesOf(processStatus, "VmSize");
  status.dwAvailVirtual = taken < kUserAddressSpace ? kUserAddressSpace - taken : 0;
}

void GlobalMemoryStatus(MEMORYSTATUS* status) {
  if (!status) return;
  pxaMemoryStatusFrom(fileText("/proc/meminfo"), fileText("/proc/self/status"), *status);
}
