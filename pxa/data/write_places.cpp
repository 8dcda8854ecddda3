// Writes "place.dat", the town table of the sunlight place picker, into every data folder of
// dist/ from its readable source places.txt (province, name, longitude, latitude a line, in the
// picker's province order). Refuses a table whose provinces or counts differ from the picker's,
// or a name that does not fit its record.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/base/codepage.h"
#include "pxa/sunlight/place/place_table.h"

namespace fs = std::filesystem;

namespace {

// The table's records, or an empty text with the reason printed.
std::string tableBytes(const fs::path& source) {
  std::ifstream in(source);
  if (!in) {
    std::fprintf(stderr, "%s: the file cannot be opened\n", source.c_str());
    return {};
  }
  std::string bytes, line;
  int count = 0, lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string province, name;
    double longitude = 0, latitude = 0;
    std::getline(fields, province, '\t');
    std::getline(fields, name, '\t');
    fields >> longitude >> latitude;
    const int expected = int(std::upper_bound(pxa::kPlaceProvinceStarts.begin(),
                                              pxa::kPlaceProvinceStarts.end(), count) -
                             pxa::kPlaceProvinceStarts.begin()) - 1;
    if (!fields || expected > 31 || utf8ToWideLenient(province) != pxa::kPlaceProvinces[expected]) {
      std::fprintf(stderr, "%s:%d: a town of %s was expected here\n", source.c_str(), lineNumber,
                   expected > 31 ? "no province" : wideToUtf8(pxa::kPlaceProvinces[expected]).c_str());
      return {};
    }
    std::string record;
    if (!pxa::PlaceRecordBytes({CString(utf8ToWideLenient(name)), longitude, latitude}, record)) {
      std::fprintf(stderr, "%s:%d: the name is longer than 22 GBK bytes\n", source.c_str(),
                   lineNumber);
      return {};
    }
    bytes += record;
    ++count;
  }
  if (count != pxa::kPlaceCount) {
    std::fprintf(stderr, "%s: %d towns, not %d\n", source.c_str(), count, pxa::kPlaceCount);
    return {};
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <places.txt> <dist>\n", argv[0]);
    return 2;
  }
  const std::string bytes = tableBytes(argv[1]);
  if (bytes.empty()) return 1;
  for (const char* folder : {"Code2011", "Code1990", "Village"}) {
    const fs::path file = fs::path(argv[2]) / "data" / folder / "place.dat";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), std::streamsize(bytes.size())) || !out.flush()) {
      std::fprintf(stderr, "%s: the file cannot be written\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
