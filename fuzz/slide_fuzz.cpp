// Fuzzes the slide reader: whatever the bytes, it reads within them and stops; a slide read
// again gives the same records.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "layer/slides/slide_reader.h"

namespace {

// The records as text, for comparing two reads.
class Recorder : public layer::SlideSink {
 public:
  std::string text;
  void line(layer::SlidePoint a, layer::SlidePoint b) override {
    text += "L" + std::to_string(a.x) + "," + std::to_string(a.y) + "," + std::to_string(b.x) +
            "," + std::to_string(b.y) + ";";
  }
  void fillVertex(layer::SlidePoint p) override {
    text += "F" + std::to_string(p.x) + "," + std::to_string(p.y) + ";";
  }
  void fillMarker() override { text += "M;"; }
  void colour(int index) override { text += "C" + std::to_string(index) + ";"; }
};

std::string seed() {
  std::string bytes(layer::kSlideIdentification);
  bytes.resize(17, '\0');
  bytes += "\x56\x02\x80\x02\xe0\x01";
  bytes.resize(31, '\0');
  const unsigned char records[] = {
      0x01, 0xFF, 10, 0,    20,   0, 30,   0, 40, 0, 5, 0xFB, 0xFB, 0, 0, 0xFF, 0xFE, 2, 0,
      0xFD, 4,    0,  0xFF, 0xFF, 0, 0xFD, 1, 0,  2, 0, 0,    0xFD, 4, 0, 0xFF, 0x7F, 0, 0xFC};
  bytes.append(reinterpret_cast<const char*>(records), sizeof records);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeFuzzSeed(folder, "plan.sld", seed());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);  // reads past the end are caught
  Recorder first, second;
  const layer::SlideRead read = layer::readSlide(bytes, first);
  if (layer::readSlide(bytes, second) != read || first.text != second.text) __builtin_trap();
  return 0;
}
