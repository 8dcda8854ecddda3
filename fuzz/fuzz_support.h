// What every fuzz target shares: the leaks that are none of the code under test, and the seeds
// a target writes for itself. Each target's one source includes it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

// Fontconfig keeps what it allocates when it first loads its configuration (texts are measured
// with the system's fonts) for the life of the process; that is no leak of the code under test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// Stops the run on a broken round trip, saying which target found what.
[[noreturn]] inline void fuzzBroken(const char* target, const char* what) {
  std::fprintf(stderr, "%s: %s\n", target, what);
  std::abort();
}

// The folder named by PXA_FUZZ_WRITE_SEED, where a target run with -runs=0 writes its seeds;
// empty when none is named.
inline std::string fuzzSeedFolder() {
  const char* folder = std::getenv("PXA_FUZZ_WRITE_SEED");
  return folder ? folder : "";
}

inline void writeFuzzSeed(const std::string& folder, const std::string& name,
                          std::string_view bytes) {
  std::ofstream(folder + "/" + name, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file in memory under a name that the readers open as a user's file ("/proc/self/fd/N"), for
// the readers that take only a file name.
class MemoryFile {
 public:
  MemoryFile() : fd_(::memfd_create("pxa-fuzz", MFD_CLOEXEC)) {}
  ~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // The file holds the bytes, and nothing else; false when it cannot.
  bool put(std::string_view bytes) {
    if (fd_ < 0 || ::ftruncate(fd_, 0) != 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n =
          ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  std::wstring path() const { return L"/proc/self/fd/" + std::to_wstring(fd_); }

 private:
  int fd_;
};
