// Fuzzes the reader of the earthwork's grid elevation file (tfinxz, tfinsj). The first two bytes
// give the grid's columns and rows (1 to 8 each), the rest is the file. Whatever the bytes, the
// reader either refuses the file with a line and a reason and gives no field, or gives one field
// per node, each empty or an elevation, which written back as the export writes them read the
// same again.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "vexo/checks/earthwork/elevation_csv_reader.h"

namespace {

constexpr const char* kTarget = "elevation_csv";

// A grid of 3 columns and 2 rows before the file's bytes.
std::string seed(std::string_view file) { return std::string("\3\2") + std::string(file); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "exported.csv", seed("12.30,,12.75,\r\n,13.10,,\r\n"));
    writeFuzzSeed(folder, "typed.csv", seed(" 12.5 ,13.1L,9\n1e1,-0.5B,+3.\n\n"));
    writeFuzzSeed(folder, "cut.csv", seed("12.30,,12.75,\r\n,13."));
    writeFuzzSeed(folder, "words.csv", seed("abc,nan,1e999,\r\n\t7 ,inf,0x10,\r\n"));
    writeFuzzSeed(folder, "long.csv", seed(std::string(300, '9') + ",,,\r\n,,,\r\n"));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int columns = data[0] % 8 + 1, rows = data[1] % 8 + 1;
  const std::string_view file(reinterpret_cast<const char*>(data) + 2, size - 2);
  const vexo::TfCsvGrid read = vexo::TfReadElevationCsv(file, columns, rows);
  if (read.refused()) {
    if (read.line < 1 || !read.fields.empty()) fuzzBroken(kTarget, "a refusal without its line");
    if (read.why.rfind("第 " + std::to_string(read.line) + " 行: ", 0) != 0)
      fuzzBroken(kTarget, "a refusal that names another line");
    return 0;
  }
  if (read.fields.size() != std::size_t(columns) * std::size_t(rows))
    fuzzBroken(kTarget, "a file read without a field for every node");
  std::string written;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::string& field = read.fields[std::size_t(r) * columns + c];
      if (!field.empty() && (!vexo::TfIsElevationField(field) ||
                             field.size() > vexo::TfCsvGrid::kLongestField))
        fuzzBroken(kTarget, "a field that is no elevation was taken");
      written += field + ",";
    }
    written += "\r\n";
  }
  const vexo::TfCsvGrid again = vexo::TfReadElevationCsv(written, columns, rows);
  if (again.refused() || again.fields != read.fields)
    fuzzBroken(kTarget, "the fields written back read otherwise");
  return 0;
}
