// Compiled shape fonts read byte by byte: the two layouts (shapes file and big font), the lookup
// of one character's shape bytes, and the font's above value. Every read is checked against the
// end of the file; what runs past it is not there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

enum class ShxLayout { kUnknown, kShapes, kBigFont };

// The layout the signature names: the first 24 bytes cut at the first carriage return,
// compared without regard to case.
ShxLayout shxLayoutOf(std::string_view file);

// One character's shapes as the stroke interpreter takes them.
struct ShxGlyph {
  int above = 0;                // shape units per text height (signed byte)
  std::string_view shapeBytes;  // from the first shape byte to the end of the file
};

// The outcome of a lookup: the font is unusable (unknown signature, a big font's escape-range
// count other than 1 to 3), or usable with or without the character.
struct ShxLookup {
  bool usable = false;
  std::optional<ShxGlyph> glyph;
};

// Looks a character up: `lead` 0 for a one-byte character `trail`.
ShxLookup lookUpShxCharacter(std::string_view file, std::uint8_t lead, std::uint8_t trail);

// A shapes file listed as shape source: one "*number,length,name" line and the shape bytes of
// each shape in index order, read with the shapes layout whatever the signature. A file that ends
// before its count, its index or a shape does is listed up to its end and said to be cut short.
struct ShapeSource {
  std::wstring listing;
  std::wstring damage;  // "文件在第 N 字节处截断, 在形 65 内"; empty when whole
};
ShapeSource shapeSourceOf(std::string_view file);

}  // namespace text
