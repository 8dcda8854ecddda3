// Compiled shape fonts (.shx): shapes files, unicode fonts and big fonts, read into their shapes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/base/status.h"

// Lead bytes first to last (inclusive) start the double-byte characters of a big font.
struct AcGiShxEscapeRange {
  std::uint8_t first = 0;
  std::uint8_t last = 0;
};

// A shape font: its kind, the font information of shape 0 and the shape bytes of each shape.
class AcGiShxFont {
 public:
  enum Kind { kShapes, kUnifont, kBigFont };

  // Reads a compiled font from its bytes: eOk, eNotThatKindOfClass for a file of another kind,
  // eEndOfFile when a count or length runs past the end, eInvalidIndex for an offset outside it.
  Acad::ErrorStatus read(const std::uint8_t* data, std::size_t size);
  // Reads the font file at a (UTF-8) path; eFileNotFound when it cannot be read.
  Acad::ErrorStatus readFile(const std::string& path);

  Kind kind() const { return kind_; }
  // The shape units that the text height stands for (0 when the font has no font information).
  int above() const { return above_; }
  int below() const { return below_; }
  int modes() const { return modes_; }
  // The character cell of an extended big font (height and width in shape units), else above by
  // above.
  int cellHeight() const { return cellHeight_; }
  int cellWidth() const { return cellWidth_; }
  const std::vector<AcGiShxEscapeRange>& escapeRanges() const { return escapeRanges_; }
  // Whether a byte starts a double-byte character of this big font.
  bool isLeadByte(std::uint8_t byte) const;
  // The shape bytes of a shape (its name skipped) and their count; null when the font lacks it.
  const std::uint8_t* shapeBytes(std::uint16_t number, std::size_t& size) const;
  // The numbers of the font's shapes, in no order.
  std::vector<std::uint16_t> shapeNumbers() const;

 private:
  struct Span {
    std::size_t offset = 0;
    std::size_t size = 0;
  };
  Acad::ErrorStatus readShapes(std::size_t at);
  Acad::ErrorStatus readUnifont(std::size_t at);
  Acad::ErrorStatus readBigFont(std::size_t at);
  Acad::ErrorStatus addShape(std::uint16_t number, std::size_t offset, std::size_t size);
  void readFontInformation();

  Kind kind_ = kShapes;
  int above_ = 0, below_ = 0, modes_ = 0, cellHeight_ = 0, cellWidth_ = 0;
  std::vector<AcGiShxEscapeRange> escapeRanges_;
  std::vector<std::uint8_t> bytes_;
  std::unordered_map<std::uint16_t, Span> shapes_;
};
