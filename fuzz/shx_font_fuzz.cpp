// Fuzzes the shape-font reader and the shape interpreter. The first byte chooses the kind of font
// whose signature line is put before the rest, so that the fuzzer reaches the counts and shapes;
// every shape of a font that reads is then drawn, for horizontal and for vertical text.
#include <cstdint>
#include <string>
#include <vector>

#include "host/gi/shx_font.h"
#include "host/gi/shx_shape.h"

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
