// Fuzzes the shape-font reader and the shape interpreter. The first byte chooses the kind of font
// whose signature line is put before the rest, so that the fuzzer reaches the counts and shapes;
// every shape of a font that reads is then drawn, for horizontal and for vertical text. The seeds
// are the host's test fonts: a shapes file, a unicode font and a big font.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/gi/shx_font.h"
#include "host/gi/shx_shape.h"
#include "host/gi/tests/shx_test_fonts.h"

namespace {

// A seed: the kind's choice, then the test font after its signature line.
void writeFontSeed(const std::string& folder, const char* name, char kind,
                   const shx_test::Bytes& font, const char* signatureKind) {
  const std::size_t line = shx_test::signature(signatureKind).size();
  std::string seed(1, kind);
  seed.append(font.begin() + static_cast<std::ptrdiff_t>(line), font.end());
  writeFuzzSeed(folder, name, seed);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFontSeed(folder, "shapes", 0, shx_test::mainFont(), "shapes");
    writeFontSeed(folder, "unifont", 1, shx_test::unicodeFont(), "unifont");
    writeFontSeed(folder, "bigfont", 2, shx_test::bigFont(), "bigfont");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::string kSignatures[] = {"F shapes 1.0\r\n\x1A", "F unifont 1.0\r\n\x1A",
                                            "F bigfont 1.0\r\n\x1A"};
  const std::string& signature = kSignatures[data[0] % 3];
  std::vector<std::uint8_t> file(signature.begin(), signature.end());
  file.insert(file.end(), data + 1, data + size);
  AcGiShxFont font;
  if (font.read(file.data(), file.size()) != Acad::eOk) return 0;
  AcGiShxGlyph glyph;
  for (std::uint16_t number : font.shapeNumbers()) {
    acgiShxGlyph(font, number, false, glyph);
    acgiShxGlyph(font, number, true, glyph);
  }
  return 0;
}
