// Writes the files the layer module's scripts open into the current folder: plan.sld, a slide
// of a red square outline, a green filled square and a blue line; and the folder library/ with
// a backup file and a sub-folder, for the drawing-file library.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "layer/slides/slide_reader.h"

using namespace std::string_literals;

namespace {

void word(std::string& bytes, int w) {
  bytes += char(w & 0xFF);
  bytes += char((w >> 8) & 0xFF);
}

std::string slide() {
  std::string bytes(layer::kSlideIdentification);
  bytes.resize(17, '\0');
  bytes += "\x56\x02";
  word(bytes, 640);
  word(bytes, 480);
  bytes.resize(layer::kSlideHeaderSize, '\0');
  bytes += "\x01\xFF";  // red
  const int square[][4] = {
      {10, 10, 110, 10}, {110, 10, 110, 110}, {110, 110, 10, 110}, {10, 110, 10, 10}};
  for (const auto& v : square)
    for (int n : v) word(bytes, n);
  bytes += "\x03\xFF";  // green
  const int fill[][2] = {{4, -1}, {30, 30}, {90, 30}, {30, 90}, {90, 90}, {4, -1}};
  for (const auto& p : fill) {
    bytes += "\x00\xFD"s;
    word(bytes, p[0]);
    word(bytes, p[1]);
  }
  bytes += "\x05\xFF";       // blue
  bytes += "\x0A\xFE\x0A"s;  // from the last point (10,10) to (20,20)
  bytes += "\x00\xFC"s;
  return bytes;
}

}  // namespace

int main() {
  std::ofstream("plan.sld", std::ios::binary) << slide();
  std::filesystem::create_directories("library/old");
  std::ofstream("library/plan.dwg.bak") << "backup";
  return 0;
}
