// What every fuzz target shares: the leaks that are none of the code under test, and the seeds
// a target writes for itself. Each target's one source includes it.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

// Fontconfig keeps what it allocates when it first loads its configuration (texts are measured
// with the system's fonts) for the life of the process; that is no leak of the code under test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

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
