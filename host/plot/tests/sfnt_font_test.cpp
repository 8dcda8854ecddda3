#include "host/plot/sfnt_font.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::uint32_t bigEndian16(std::string_view bytes, std::size_t at) {
  return std::uint32_t(std::uint8_t(bytes[at])) << 8 | std::uint8_t(bytes[at + 1]);
}

}  // namespace

// A subset of the standard font (a collection whose ideographs are mostly composites): the
// glyphs asked for come first in their order with their advances, the parts of composites
// after them, and every composite names parts inside the subset.
TEST(SfntFont, ASubsetRenumbersGlyphsAndKeepsThePartsOfComposites) {
  const AcGiFontFile& standard = acgiStandardFontFile();
  AcPlSfntFont face;
  ASSERT_TRUE(face.open(standard)) << standard.path;
  ASSERT_EQ(face.outlines(), AcPlSfntFont::Outlines::kTrueType);
  const std::vector<std::uint32_t> glyphs{0, acgiGlyphIndex(standard, U'绿'),
                                          acgiGlyphIndex(standard, U'A'),
                                          acgiGlyphIndex(standard, U'地')};
  const std::string subset = face.trueTypeSubset(glyphs);
  const fs::path file = fs::temp_directory_path() / ("pxa_subset_" + std::to_string(::getpid()));
  std::ofstream(file, std::ios::binary) << subset;
  AcPlSfntFont cut;
  ASSERT_TRUE(cut.open({file.string(), 0}));
  fs::remove(file);
  EXPECT_EQ(cut.outlines(), AcPlSfntFont::Outlines::kTrueType);
  EXPECT_EQ(cut.unitsPerEm(), face.unitsPerEm());
  ASSERT_GE(cut.glyphCount(), 4);
  for (std::uint32_t i = 0; i < glyphs.size(); ++i)
    EXPECT_EQ(cut.advance(i), face.advance(glyphs[i])) << i;
  // Composites: a negative count of contours, then (flags, glyph, ...) for each part.
  const std::string_view glyf = cut.table("glyf"), loca = cut.table("loca");
  int composites = 0;
  for (int glyph = 0; glyph < cut.glyphCount(); ++glyph) {
    const std::size_t start = bigEndian16(loca, 4 * glyph) << 16 | bigEndian16(loca, 4 * glyph + 2);
    const std::size_t end =
        bigEndian16(loca, 4 * glyph + 4) << 16 | bigEndian16(loca, 4 * glyph + 6);
    if (end <= start || !(std::uint8_t(glyf[start]) & 0x80)) continue;
    ++composites;
    EXPECT_LT(bigEndian16(glyf, start + 12), std::uint32_t(cut.glyphCount())) << glyph;
  }
  EXPECT_GT(composites, 0);
  EXPECT_GT(cut.glyphCount(), 4) << "the parts of the composites";
}

TEST(SfntFont, OnlyTrueTypeAndOpenTypeFacesOpen) {
  const fs::path file = fs::temp_directory_path() / ("pxa_not_font_" + std::to_string(::getpid()));
  std::ofstream(file) << "%!PS-AdobeFont-1.0: not a face of tables\n";
  AcPlSfntFont font;
  EXPECT_FALSE(font.open({file.string(), 0}));
  EXPECT_FALSE(font.open({(file.string() + "-missing"), 0}));
  fs::remove(file);
  AcPlSfntFont standard;
  EXPECT_FALSE(standard.open({acgiStandardFontFile().path, 99})) << "no such face";
}
