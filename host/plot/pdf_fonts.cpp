/*
 * Gathers the fonts that a PDF document shows text with and writes them once the text is done. A
 * caller gets a font from use, turns its glyphs into codes with code, and calls write at the end,
 * which builds widths, font program and Unicode map from the glyphs recorded until then. So write
 * has to follow the last call of code. Object numbers and resource names are given out early, so
 * that text can refer to a font not yet written.
 */
#include "host/plot/pdf_fonts.h"

#include <cmath>

#include "host/plot/pdf_numbers.h"

namespace {

// Character codes of the mapping to Unicode are written a hundred at a time.
constexpr std::size_t kCodesPerBlock = 100;

// Exactly four digits, from the low 16 bits only: 0x41 gives 0041. Larger characters have to be
// split first.
void appendCmapHex(std::string& out, std::uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// UTF-16 of a character, in hex digits.
void appendCmapUtf16(std::string& out, char32_t character) {
  // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, whose upper bits give D83D
  // and lower ten DE00.
  if (character < 0x10000) return appendCmapHex(out, character);
  const std::uint32_t above = character - 0x10000;
  appendCmapHex(out, 0xD800 + (above >> 10));
  appendCmapHex(out, 0xDC00 + (above & 0x3FF));
}

std::string toUnicodeMap(
    const std::map<std::uint32_t, std::pair<std::uint32_t, char32_t>>& shown) {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::pair<std::uint32_t, char32_t>> known;
  // Glyphs recorded with character 0 get no entry; the others come in ascending order of code.
  for (const auto& [code, glyph] : shown)
    if (glyph.second) known.emplace_back(code, glyph.second);
  // 250 characters make blocks of 100, 100 and 50; none make no block.
  for (std::size_t start = 0; start < known.size(); start += kCodesPerBlock) {
    const std::size_t end = std::min(known.size(), start + kCodesPerBlock);
    map += std::to_string(end - start) + " beginbfchar\n";
    for (std::size_t i = start; i < end; ++i) {
      map += '<';
      appendCmapHex(map, known[i].first);
      map += "> <";
      appendCmapUtf16(map, known[i].second);
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return map;
}

// Six capitals that mark a font as a subset, different for each font of the document.
std::string subsetTag(int index) {
  std::string tag(6, 'A');
  // The index in base 26, filled from the last letter: 0 is AAAAAA, 1 AAAAAB, 27 AAAABB.
  for (int place = 5; place >= 0 && index > 0; --place, index /= 26) tag[place] = char('A' + index % 26);
  return tag;
}

}  // namespace

AcPlPdfFonts::Font* AcPlPdfFonts::use(const AcGiFontFile& file) {
  const auto key = std::make_pair(file.path, file.faceIndex);
  // A null entry is an answer too: a file that could not be embedded is not opened again.
  if (auto it = byFile_.find(key); it != byFile_.end()) return it->second;
  auto font = std::make_unique<Font>();
  Font* usable = nullptr;
  // OpenType outlines go whole into the document: a face of a collection cannot.
  if (font->sfnt.open(file) &&
      (font->sfnt.outlines() == AcPlSfntFont::Outlines::kTrueType ||
       font->sfnt.fileBytes().substr(0, 4) != "ttcf")) {
    font->file = file;
    font->resource = "F" + std::to_string(fonts_.size());
    font->object = file_.reserve();
    // Taken before the move. The pointer stays valid as the list grows, since the list holds each
    // font by unique_ptr.
    usable = font.get();
    fonts_.push_back(std::move(font));
  }
  byFile_.emplace(key, usable);
  return usable;
}

std::uint32_t AcPlPdfFonts::code(Font& font, std::uint32_t glyph, char32_t character) {
  // A glyph keeps the code and character of its first call; a different character given later is
  // ignored.
  if (auto it = font.codes.find(glyph); it != font.codes.end()) return it->second;
  // Code 0 stays the empty glyph's.
  const bool whole = font.sfnt.outlines() == AcPlSfntFont::Outlines::kCompact;
  // A subset counts from 1 in the order shown and leaves glyph 0 out of the count: glyphs 36, 0
  // and 40 get codes 1, 0 and 2.
  const std::uint32_t code =
      whole || glyph == 0 ? glyph : std::uint32_t(font.shown.size() - font.shown.count(0)) + 1;
  font.codes.emplace(glyph, code);
  font.shown.emplace(code, std::make_pair(glyph, character));
  return code;
}

// Rounded to the three decimals that writeFont writes: an advance of 1139 at 2048 units per em
// gives 556.152.
double AcPlPdfFonts::width(const Font& font, std::uint32_t glyph) {
  return std::round(font.sfnt.advance(glyph) * 1000.0 / font.sfnt.unitsPerEm() * 1000) / 1000;
}

std::string AcPlPdfFonts::write() {
  std::string entries;
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    writeFont(*fonts_[i], static_cast<int>(i));
    entries += "/" + fonts_[i]->resource + " " + std::to_string(fonts_[i]->object) + " 0 R ";
  }
  return entries;
}

void AcPlPdfFonts::writeFont(Font& font, int index) {
  const AcPlSfntFont& sfnt = font.sfnt;
  const bool trueType = sfnt.outlines() == AcPlSfntFont::Outlines::kTrueType;
  const std::string name = "/" + subsetTag(index) + "+" + sfnt.postScriptName();
  const int descendant = file_.reserve(), descriptor = file_.reserve(), program = file_.reserve(),
            unicode = file_.reserve();
  file_.object(font.object, "<< /Type /Font /Subtype /Type0 /BaseFont " + name +
                                " /Encoding /Identity-H /DescendantFonts [" +
                                std::to_string(descendant) + " 0 R] /ToUnicode " +
                                std::to_string(unicode) + " 0 R >>");
  std::string widths = "[";
  for (auto it = font.shown.begin(); it != font.shown.end();) {
    // Codes in a row share one list of widths.
    widths += std::to_string(it->first) + " [";
    std::uint32_t next = it->first;
    // The run ends where a code is missing: codes 3, 4 and 7 give one list starting at 3 and
    // another at 7.
    for (; it != font.shown.end() && it->first == next; ++it, ++next)
      acplAppendNumber(widths, width(font, it->second.first), 3);
    widths += "] ";
  }
  widths += "]";
  file_.object(descendant,
               std::string("<< /Type /Font /Subtype ") +
                   (trueType ? "/CIDFontType2" : "/CIDFontType0") + " /BaseFont " + name +
                   " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                   " /FontDescriptor " + std::to_string(descriptor) + " 0 R /W " + widths +
                   (trueType ? " /CIDToGIDMap /Identity" : "") + " >>");
  // Font units in thousandths of the em.
  auto inEm = [scale = 1000.0 / sfnt.unitsPerEm()](int value) {
    // The number ends in a space, so the descriptor's next key needs none before it.
    std::string text;
    acplAppendNumber(text, value * scale, 0);
    return text;
  };
  file_.object(descriptor, "<< /Type /FontDescriptor /FontName " + name + " /Flags 4 /FontBBox [" +
                               inEm(sfnt.xMin) + inEm(sfnt.yMin) + inEm(sfnt.xMax) +
                               inEm(sfnt.yMax) + "] /ItalicAngle 0 /Ascent " + inEm(sfnt.ascent) +
                               "/Descent " + inEm(sfnt.descent) + "/CapHeight " +
                               inEm(sfnt.ascent) + "/StemV 80 " +
                               (trueType ? "/FontFile2 " : "/FontFile3 ") +
                               std::to_string(program) + " 0 R >>");
  if (trueType) {
    // Codes run from 0 without a gap: the glyphs in their order.
    std::vector<std::uint32_t> glyphs{0};
    // A glyph's place in this list must equal its code, because CIDToGIDMap is the identity. Glyph
    // 0 is there already, so code 0 is passed over: glyphs 36 and 40 with codes 1 and 2 give 0,
    // 36, 40.
    for (const auto& [code, glyph] : font.shown)
      if (code > 0) glyphs.push_back(glyph.first);
    const std::string subset = sfnt.trueTypeSubset(glyphs);
    file_.stream(program, "/Length1 " + std::to_string(subset.size()), subset);
  } else {
    file_.stream(program, "/Subtype /OpenType", sfnt.fileBytes());
  }
  file_.stream(unicode, "", toUnicodeMap(font.shown));
}
