// Fuzzes the slide reader: whatever the bytes, it reads within them and stops; a slide read
// again gives the same records.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/gi/slide_records.h"

namespace {

// The records as text, for comparing two reads.
class Recorder : public AcGiSlideRecordSink {
 public:
  // Grows with each callback and is never cleared, so a Recorder serves one read only. The leading
  // letter tells the callback, and the commas keep the numbers apart: 1,23 and 12,3 cannot look
  // alike.
  std::string text;
  void vector(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) override {
    text += "V" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
            std::to_string(d) + ";";
  }
  void offsetVector(int a, int b, int c, int d) override {
    text += "O" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
            std::to_string(d) + ";";
  }
  void commonEndpoint(int dx, int dy) override {
    text += "E" + std::to_string(dx) + "," + std::to_string(dy) + ";";
  }
  void solidFill(std::uint16_t x, std::uint16_t y) override {
    text += "F" + std::to_string(x) + "," + std::to_string(y) + ";";
  }
  void colour(int index) override { text += "C" + std::to_string(index) + ";"; }
};

std::string seed() {
  std::string bytes(kAcGiSlideIdentification);
  // Zeros fill the header to byte 17, six bytes follow, and zeros fill it again to byte 31, where
  // the records start. The six can be appended as a C string because none is zero.
  bytes.resize(17, '\0');
  bytes += "\x56\x02\x80\x02\xe0\x01";
  bytes.resize(31, '\0');
  const unsigned char records[] = {
      0x01, 0xFF, 10, 0,    20,   0, 30,   0, 40, 0, 5, 0xFB, 0xFB, 0, 0, 0xFF, 0xFE, 2, 0,
      0xFD, 4,    0,  0xFF, 0xFF, 0, 0xFD, 1, 0,  2, 0, 0,    0xFD, 4, 0, 0xFF, 0x7F, 0, 0xFC};
  // The records do contain zeros, so sizeof gives the length: 38 bytes, for a seed of 69.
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
  // Damaged input is compared too: both reads must end with the same result and the same calls.
  const AcGiSlideRead read = acgiReadSlideRecords(bytes, first);
  if (acgiReadSlideRecords(bytes, second) != read || first.text != second.text) __builtin_trap();
  return 0;
}
