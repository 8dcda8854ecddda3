// Fuzzes the text module's own shape-font reader: the first byte chooses the signature put before
// the rest (shapes file or big font) and a character, so that the fuzzer reaches the counts,
// offsets and shape bytes; the character's strokes are interpreted and the file listed as source.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "text/tools/shape_fonts/shx_file.h"
#include "text/tools/shape_fonts/stroke_interpreter.h"

namespace {

void put16(std::string& s, int v) { s += char(v & 0xFF), s += char(v >> 8 & 0xFF); }
void put32(std::string& s, int v) { put16(s, v & 0xFFFF), put16(s, v >> 16 & 0xFFFF); }

// What follows the header of a shapes file: the count, the index, then the definitions, each an
// empty name and its bytes; shape 0 holds the above value 10.
std::string shapesBody() {
  const std::string definitions[] = {std::string("\0\x0A\0", 3),
                                     std::string("\0\x01\x14\x02\x08\x02\xFE\0", 8),
                                     std::string("\0\x01\x09\x02\x00\xFE\x00\x00\x00\0", 10)};
  const int numbers[] = {0, 'A', 'B'};
  std::string s;
  put16(s, 3);
  for (int k = 0; k < 3; ++k) put16(s, numbers[k]), put16(s, int(definitions[k].size()));
  for (const std::string& d : definitions) s += d;
  return s;
}

// What follows the header of a big font: one escape range, then the index of the
// font-information shape and of the character B0A1, then their definitions.
std::string bigFontBody() {
  std::string s;
  put16(s, 1);
  put16(s, 0x81), put16(s, 0xFE);
  const int first = 29 + 2 + 4 + 16;
  put16(s, 0), put16(s, 4), put32(s, first);
  put16(s, 0xB0A1), put16(s, 5), put32(s, first + 4);
  s += std::string("\0\x0A\0\0", 4);
  s += std::string("\0\0\x01\x1C\0", 5);
  return s;
}

}  // namespace

// The seeds: a shapes file asked for A, and a big font asked for its one character.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "shapes", std::string("\0\0A", 3) + shapesBody());
    writeFuzzSeed(folder, "bigfont", std::string("\x01\xB0\xA1", 3) + bigFontBody());
  }
  return 0;
}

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
