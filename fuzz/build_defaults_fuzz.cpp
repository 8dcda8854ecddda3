// Fuzzes the reader of the building defaults "kgbuild.dat": whatever the bytes, it reads all
// sixteen values or none, and what it read writes back as the same first 92 bytes.
#include <cstdint>
#include <string>

#include "building/data/build_defaults.h"
#include "fuzz_support.h"

namespace {

std::string seed() {
  std::string bytes;
  for (std::int32_t v : {1, 0, 1, 1, 1, 0, 1, 1, 3})
    bytes.append(reinterpret_cast<const char*>(&v), 4);
  for (double v : {30.0, 0.2, 135.0, 0.75, 1.6, 2.0, 0.8})
    bytes.append(reinterpret_cast<const char*>(&v), 8);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeFuzzSeed(folder, "kgbuild.dat", seed());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const building::BuildDefaults untouched;
  building::BuildDefaults read;
  const bool taken = building::parseBuildDefaults(bytes, read);
  if (taken != (size >= std::size_t(building::kBuildDefaultsBytes))) __builtin_trap();
  // Nothing half read: a refused file leaves every default; a read one writes back as it was.
  const std::string record = building::buildDefaultsRecord(read);
  if (!taken && record != building::buildDefaultsRecord(untouched)) __builtin_trap();
  if (taken && record != bytes.substr(0, building::kBuildDefaultsBytes)) __builtin_trap();
  return 0;
}
