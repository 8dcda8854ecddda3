// Fuzzes the reader of the coordinate files that ZBDataIn draws: whatever the bytes, the fields
// hold every byte that is no separator, line feed or control byte, each field whole, and the
// point lists have no more points than the file has lines.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/rx/print.h"
#include "text/tools/drawing_aids/coordinate_fields.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pxaSetOutputMuted([] { return true; });
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "two_lines.txt", "J1,0,0\r\nJ2,10,0\r\n\r\nK1,20,5\r\nK2,30,5");
    writeFuzzSeed(folder, "long_field.txt", std::string(400, '7') + ",1,2\n");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  std::vector<std::string> fields;
  text::SplitFields(bytes, size, ',', fields);
  size_t kept = 0, lineEnds = 0, expected = 0;
  for (const std::string& field : fields) {
    if (field == text::kLineEnd)
      ++lineEnds;
    else
      kept += field.size();
  }
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char byte = data[i];
    if (byte != ',' && byte >= 32) ++expected;
  }
  if (kept != expected) __builtin_trap();
  std::size_t points = 0;
  for (const AcGePoint2dArray& list : text::pointListsOf(fields)) points += list.length();
  if (points > lineEnds + 1) __builtin_trap();
  return 0;
}
