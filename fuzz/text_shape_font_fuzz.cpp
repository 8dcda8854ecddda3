// Fuzzes the text module's own shape-font reader: the first byte chooses the signature put before
// the rest (shapes file or big font) and a character, so that the fuzzer reaches the counts,
// offsets and shape bytes; the character's strokes are interpreted and the file listed as source.
#include <cstdint>
#include <string>

#include "text/tools/shape_fonts/shx_file.h"
#include "text/tools/shape_fonts/stroke_interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static const std::string kSignatures[] = {"AutoCAD-86 shapes 1.0\r\n\x1A",
                                            "AutoCAD-86 bigfont 1.0\r\n\x1A"};
  std::string file = kSignatures[data[0] % 2];
  file.resize(data[0] % 2 == 0 ? 28 : 29, '\0');
  file.append(reinterpret_cast<const char*>(data + 3), size - 3);
  const text::ShxLookup found = text::lookUpShxCharacter(file, data[1], data[2]);
  if (found.glyph) {
    for (const auto& stroke :
         text::interpretShapeBytes(found.glyph->shapeBytes, {0, 0, 10, 1, found.glyph->above}))
      if (stroke.size() < 2) __builtin_trap();
  }
  text::shapeSourceOf(file);
  return 0;
}
