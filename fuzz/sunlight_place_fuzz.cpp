// Fuzzes the reader of the sunlight analysis's place "sunlight.dat": whatever the bytes, it reads
// all eight values or none, is whole only at exactly 56 bytes, and what it read writes back as
// the same first 56 bytes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "parameter_fuzz.h"
#include "plandb/helpers/sunlight_place.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  writeParameterSeed("sunlight.dat", sunlightPlaceRecord(SunlightPlace()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<BYTE> input(data, data + size);  // reads past the end are caught
  const std::size_t record = std::size_t(kSunlightPlaceBytes);
  SunlightPlace read;
  const plandb::ParameterFileRead file = plandb::readParameterBytes(
      input, [&](CArchive& ar) { return loadSunlightPlace(ar, read); });
  if (file.complete() != (size == record)) __builtin_trap();
  // Nothing half read: a short file leaves every default; a read one writes back as it was.
  const std::string written = sunlightPlaceRecord(read);
  if (size < record && written != sunlightPlaceRecord(SunlightPlace())) __builtin_trap();
  const std::string taken(reinterpret_cast<const char*>(data), std::min(size, record));
  if (size >= record && written != taken) __builtin_trap();
  return 0;
}
