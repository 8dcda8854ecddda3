// Writes the road information sample of the road table script as DXF text to the file named on
// the command line: three road lines on DL-FZX with their extended-data texts, and one line on
// another layer that the selection leaves out.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Extended data may only name applications registered in the APPID table, which is filled from
// this list. A new key in kRoads has to be added here too.
constexpr const char* kApplications[] = {"RD-NAM", "RD-TYP", "RD-DIR", "RD-HXK", "RD-TXT"};

struct Road {
  const char* layer;
  double length;
  std::vector<std::pair<const char*, const char*>> texts;
};

const Road kRoads[] = {
    {"DL-FZX", 800, {{"RD-NAM", "滨河路"}, {"RD-TYP", "支路"}, {"RD-HXK", "16"}}},
    {"DL-FZX", 1234.5, {{"RD-NAM", "O'Neil大道"}, {"RD-TYP", "主干道"}, {"RD-DIR", "东西"}}},
    {"DL-FZX", 5000, {{"RD-NAM", "京港"}, {"RD-TYP", "高速公路"}, {"RD-TXT", "规划"}}},
    {"0", 300, {{"RD-NAM", "不选"}}},
};

// DXF text is a run of line pairs, the group code and then its value: code 8 with value 0 adds the
// lines "8" and "0".
void group(std::string& out, int code, const std::string& value) {
  out += std::to_string(code) + "\n" + value + "\n";
}

std::string sample() {
  std::string out;
  group(out, 0, "SECTION");
  group(out, 2, "HEADER");
  group(out, 9, "$ACADVER");
  // From this format on, DXF text is read as UTF-8, which the Chinese names need.
  group(out, 1, "AC1021");
  group(out, 0, "ENDSEC");
  group(out, 0, "SECTION");
  group(out, 2, "TABLES");
  group(out, 0, "TABLE");
  group(out, 2, "LAYER");
  group(out, 0, "LAYER");
  group(out, 2, "DL-FZX");
  group(out, 70, "0");
  group(out, 62, "7");
  group(out, 6, "CONTINUOUS");
  group(out, 0, "ENDTAB");
  group(out, 0, "TABLE");
  group(out, 2, "APPID");
  for (const char* application : kApplications) {
    group(out, 0, "APPID");
    group(out, 2, application);
    group(out, 70, "0");
  }
  group(out, 0, "ENDTAB");
  group(out, 0, "ENDSEC");
  group(out, 0, "SECTION");
  group(out, 2, "ENTITIES");
  double y = 0;
  for (const Road& road : kRoads) {
    group(out, 0, "LWPOLYLINE");
    group(out, 8, road.layer);
    // The vertex count, which must match the number of points written by the loop below.
    group(out, 90, "2");
    group(out, 70, "0");
    for (double x : {0.0, road.length}) {
      group(out, 10, std::to_string(x));
      group(out, 20, std::to_string(y));
    }
    for (const auto& [application, text] : road.texts) {
      // Group 1001 names the application that the 1000 text after it belongs to. Extended data has
      // to come after the entity's own groups.
      group(out, 1001, application);
      group(out, 1000, text);
    }
    // Moves the next road up, so that the lines do not lie on each other.
    y += 50;
  }
  group(out, 0, "ENDSEC");
  group(out, 0, "EOF");
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
    return 2;
  }
  // Binary mode keeps the bytes and line ends exactly as built on every platform.
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) return 1;
  const std::string text = sample();
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose stands first so that the file is closed even after a short write; its result also
  // catches an error in flushing the last data.
  return std::fclose(file) == 0 && written ? 0 : 1;
}
