// The fonts of a PDF document: each font file used becomes a composite font, with the characters
// its glyphs draw for text extraction, embedded when the document ends: TrueType outlines cut to
// the glyphs shown, numbered as first shown; OpenType outlines whole, the glyphs by their numbers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/gi/fonts.h"
#include "host/plot/pdf_file.h"
#include "host/plot/sfnt_font.h"

class AcPlPdfFonts {
 public:
  struct Font {
    AcGiFontFile file;
    AcPlSfntFont sfnt;
    std::string resource;                       // "F0", "F1", ...
    int object = 0;                             // the composite font
    // The codes of the glyphs shown, with each code's glyph and the character it draws.
    std::map<std::uint32_t, std::uint32_t> codes;
    std::map<std::uint32_t, std::pair<std::uint32_t, char32_t>> shown;
  };

  explicit AcPlPdfFonts(AcPlPdfFile& file) : file_(file) {}
  // The font of the file, null when it cannot be embedded (no TrueType or OpenType outlines).
  Font* use(const AcGiFontFile& file);
  // The code that shows the face's glyph in the font, the character it draws kept for readers.
  static std::uint32_t code(Font& font, std::uint32_t glyph, char32_t character);
  // A glyph's advance in thousandths of the em, as the font's widths give it.
  static double width(const Font& font, std::uint32_t glyph);
  // Writes every font used; its entries for a resource dictionary's /Font.
  std::string write();

 private:
  void writeFont(Font& font, int index);

  AcPlPdfFile& file_;
  std::vector<std::unique_ptr<Font>> fonts_;
  std::map<std::pair<std::string, int>, Font*> byFile_;  // null: cannot be embedded
};
