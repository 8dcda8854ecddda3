// Fuzzes the drawing-file reader. The input is taken as a payload and given a valid header
// (with its checksum), so that the fuzzer reaches the object records behind the checksum.
// Its seeds are the payloads of drawings (drawing_payload.h).
#include <cstdint>
#include <string>
#include <vector>

#include "drawing_payload.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) drawing_payload::writeSeeds(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<unsigned char> file = drawing_payload::withHeader(data, size);
  AcDbDatabase db(false, true);
  std::wstring error;
  AcDbDrawingFileReader(&db).decode(file.data(), file.size(), error);
  return 0;
}
