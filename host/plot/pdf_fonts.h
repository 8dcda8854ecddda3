// The fonts of a PDF document: each font file used becomes a composite font whose character
// codes are the glyph numbers, with the characters they draw for text extraction; embedded when
// the document ends (TrueType outlines cut to the glyphs shown, OpenType outlines whole).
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
    std::map<std::uint32_t, char32_t> glyphs;   // shown, with the characters they draw
  };

  explicit AcPlPdfFonts(AcPlPdfFile& file) : file_(file) {}
  // The font of the file, null when it cannot be embedded (no TrueType or OpenType outlines).
  Font* use(const AcGiFontFile& file);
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
