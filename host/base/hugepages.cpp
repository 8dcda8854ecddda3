#include "host/base/hugepages.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

constexpr const char* kTunable = "glibc.malloc.hugetlb";
// A thread keeps up to this many freed blocks of each small size for itself (the C library keeps
// seven): the capture frees a painted list's blocks and allocates the next list's from them, and
// the painting threads free and allocate cairo's, without waiting for an arena they share.
constexpr const char* kThreadCache = "glibc.malloc.tcache_count";
constexpr const char* kThreadCacheBlocks = "8192";

// The running program's arguments as it was started with them.
std::vector<std::string> ownArguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = all.find('\0', start);
    arguments.push_back(all.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return arguments;
}

}  // namespace

std::string pxaTunablesWithHugePages(const char* current) {
  const std::string now = current ? current : "";
  if (now.find(kTunable) != std::string::npos) return {};
  std::string tunables = now;
  const auto add = [&tunables](const std::string& setting) {
    tunables += (tunables.empty() ? "" : ":") + setting;
  };
  add(std::string(kTunable) + "=1");
  if (now.find(kThreadCache) == std::string::npos)
    add(std::string(kThreadCache) + "=" + kThreadCacheBlocks);
  return tunables;
}

void pxaRestartWithHugePages() {
  const char* current = std::getenv("GLIBC_TUNABLES");
  const bool had = current != nullptr;
  const std::string former = had ? current : "";
  const std::string tunables = pxaTunablesWithHugePages(current);
  if (tunables.empty()) return;
  std::vector<std::string> arguments = ownArguments();
  if (arguments.empty()) return;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  if (::setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0) return;
  ::execv("/proc/self/exe", argv.data());
  // Only reached when the program could not start again.
  if (had)
    ::setenv("GLIBC_TUNABLES", former.c_str(), 1);
  else
    ::unsetenv("GLIBC_TUNABLES");
}

void pxaGrowHeapInLargeSteps() {
  constexpr int kStep = 64 << 20;
  ::mallopt(M_TOP_PAD, kStep);
  // Setting the pad fixes the size from which blocks are mapped on their own at 128 KiB, which the
  // allocator otherwise raises as such blocks are freed: every buffer above it would be mapped
  // afresh, its pages zeroed by the kernel, at each use. Fixed where the raising stops instead.
  constexpr int kMappedOnTheirOwn = 32 << 20;
  ::mallopt(M_MMAP_THRESHOLD, kMappedOnTheirOwn);
  // With that pad a thread's arena never shrinks, and in huge pages each one holds its thread's
  // peak rounded up to 2 MB pages: the band painters' own arenas added some 20 MB to a
  // picture's peak. Threads share two arenas instead.
  constexpr int kArenas = 2;
  ::mallopt(M_ARENA_MAX, kArenas);
}
