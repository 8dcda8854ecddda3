// Small compiled shape fonts written byte by byte, for tests of the shape-font reader and of text
// drawn with shape fonts.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace shx_test {

using Bytes = std::vector<std::uint8_t>;

// One shape: its number, name and shape bytes (the closing 0 included).
struct Shape {
  std::uint16_t number;
  std::string name;
  Bytes bytes;
};

inline void put(Bytes& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline Bytes definition(const Shape& shape) {
  Bytes out(shape.name.begin(), shape.name.end());
  out.push_back(0);
  out.insert(out.end(), shape.bytes.begin(), shape.bytes.end());
  return out;
}

inline Bytes signature(const char* kind) {
  const std::string line = std::string("PXA-TEST-1 ") + kind + " 1.0\r\n\x1A";
  return Bytes(line.begin(), line.end());
}

// A shapes file: first and last numbers, count, index of (number, length), definitions.
inline Bytes shapesFile(const std::vector<Shape>& shapes) {
  Bytes out = signature("shapes");
  put(out, shapes.empty() ? 0 : shapes.front().number, 2);
  put(out, shapes.empty() ? 0 : shapes.back().number, 2);
  put(out, static_cast<std::uint32_t>(shapes.size()), 2);
  Bytes definitions;
  for (const Shape& shape : shapes) {
    const Bytes bytes = definition(shape);
    put(out, shape.number, 2);
    put(out, static_cast<std::uint32_t>(bytes.size()), 2);
    definitions.insert(definitions.end(), bytes.begin(), bytes.end());
  }
  out.insert(out.end(), definitions.begin(), definitions.end());
  return out;
}

// A unicode font: count (font information included), the information, then (number, length,
// definition).
inline Bytes unifontFile(const Shape& information, const std::vector<Shape>& shapes) {
  Bytes out = signature("unifont");
  put(out, static_cast<std::uint32_t>(shapes.size() + 1), 4);
  const Bytes info = definition(information);
  put(out, static_cast<std::uint32_t>(info.size()), 2);
  out.insert(out.end(), info.begin(), info.end());
  for (const Shape& shape : shapes) {
    const Bytes bytes = definition(shape);
    put(out, shape.number, 2);
    put(out, static_cast<std::uint32_t>(bytes.size()), 2);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// A big font: entry and shape counts, escape ranges of lead bytes, index of (code, length, offset)
// with one empty entry at its end, then the definitions.
inline Bytes bigFontFile(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& ranges,
                         const std::vector<Shape>& shapes) {
  Bytes out = signature("bigfont");
  const std::uint32_t entries = static_cast<std::uint32_t>(shapes.size() + 1);
  put(out, entries, 2);
  put(out, entries, 2);
  put(out, static_cast<std::uint32_t>(ranges.size()), 2);
  for (const auto& [first, last] : ranges) {
    put(out, first, 2);
    put(out, last, 2);
  }
  std::size_t offset = out.size() + 8 * entries;
  Bytes definitions;
  for (const Shape& shape : shapes) {
    const Bytes bytes = definition(shape);
    put(out, shape.number, 2);
    put(out, static_cast<std::uint32_t>(bytes.size()), 2);
    put(out, static_cast<std::uint32_t>(offset + definitions.size()), 4);
    definitions.insert(definitions.end(), bytes.begin(), bytes.end());
  }
  put(out, 0, 8);
  out.insert(out.end(), definitions.begin(), definitions.end());
  return out;
}

// The main test font: above 10, below 2. "A" draws its two legs, then its bar as subshape 200,
// and ends at (10, 0); "O" is a circle of radius 3 about (5, 5), its upper half an octant arc and
// its lower half a bulge arc, and ends at (12, 0); the degree sign (shape 127) is 3 wide.
inline Bytes mainFont() {
  return shapesFile({
      {0, "test font", {10, 2, 0, 0}},
      {'A', "", {1, 8, 4, 10, 8, 4, 0xF6, 2, 8, 0xFA, 4, 1, 7, 200, 2, 8, 4, 0xFC, 0}},
      {'O', "", {2, 8, 8, 5, 1, 10, 3, 0x04, 12, 6, 0, 127, 2, 8, 4, 0xFB, 0}},
      {127, "degree", {0x30, 0}},
      {200, "bar", {0x40, 0}},
  });
}

// The big test font: above 10, lead bytes 0x81 to 0xFE; "用" (GBK D3 C3) is a square of side 8
// from (1, 0), ending at (10, 0).
inline Bytes bigFont() {
  return bigFontFile({{0x81, 0xFE}},
                     {{0, "test big font", {10, 0, 0, 0}},
                      {0xD3C3, "", {2, 0x10, 1, 0x80, 0x84, 0x88, 0x8C, 2, 0x90, 0}}});
}

// A unicode test font: above 10; "地" (U+5730) is a line 10 long.
inline Bytes unicodeFont() {
  return unifontFile({0, "test unicode font", {10, 2, 0, 0, 0, 0}}, {{0x5730, "", {0xA0, 0}}});
}

inline bool writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace shx_test
