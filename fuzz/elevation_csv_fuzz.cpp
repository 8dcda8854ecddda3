// Fuzzes the field reader of the grid elevation file: whatever the bytes, every field it gives was
// ended by a comma, holds no byte below 32 and at most 250 bytes, and its row and column are those
// of the line feeds and commas before it.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "vexo/checks/earthwork/csv_field_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "grid.csv", "12.30,,12.75,\r\n\t7 ,abc\n8");
    writeFuzzSeed(folder, "long.csv", std::string(300, '9') + ",\r\n");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vexo::TfCsvFieldReader reader;
  int row = 0, column = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const char byte = static_cast<char>(data[i]);
    const bool given = reader.take(byte);
    if (given) {
      if (byte != ',') fuzzBroken("elevation_csv", "a field was given without a comma");
      const std::string_view field = reader.field();
      if (field.empty() || field.size() > vexo::TfCsvFieldReader::kLongestField)
        fuzzBroken("elevation_csv", "a field is empty or too long");
      for (char c : field)
        if (static_cast<unsigned char>(c) < 32) fuzzBroken("elevation_csv", "a control byte kept");
      if (reader.row() != row || reader.column() != column)
        fuzzBroken("elevation_csv", "a field at the wrong row or column");
    }
    if (byte == '\n') row += 1, column = 0;
    if (byte == ',') column += 1;
  }
  return 0;
}
