// Fuzzes the reader of the building defaults "kgbuild.dat": whatever the bytes, it reads all
// sixteen values or none, is whole only at exactly 92 bytes, and what it read writes back as
// the same first 92 bytes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "building/data/build_defaults.h"
#include "parameter_fuzz.h"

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
  writeParameterSeed("kgbuild.dat", seed());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<BYTE> input(data, data + size);  // reads past the end are caught
  const std::size_t record = std::size_t(building::kBuildDefaultsBytes);
  const building::BuildDefaults untouched;
  building::BuildDefaults read;
  const plandb::ParameterFileRead file = plandb::readParameterBytes(
      input, [&](CArchive& ar) { return building::loadBuildDefaults(ar, read); });
  if (file.complete() != (size == record)) __builtin_trap();
  // Nothing half read: a short file leaves every default; a read one writes back as it was.
  const std::string written = building::buildDefaultsRecord(read);
  if (size < record && written != building::buildDefaultsRecord(untouched)) __builtin_trap();
  const std::string taken(reinterpret_cast<const char*>(data), std::min(size, record));
  if (size >= record && written != taken) __builtin_trap();
  return 0;
}
