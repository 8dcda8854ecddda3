/*
 * Lays out a line of text one wide character at a time, as strokes of a shape font or as runs left
 * to a TrueType font. For each character acgiLayoutShapeText asks findShape for a font and shape
 * number and acgiShxGlyph for the strokes, has Placer scale and mirror them, and moves x along the
 * baseline. Separately, acgiFindShapeFont turns a font name into a path with the installed finder
 * and keeps the result for each path. Until acgiSetFontFileFinder installs a finder, it finds no
 * font.
 */
#include "host/gi/shx_text.h"

#include <cmath>
#include <cwctype>
#include <map>
#include <unordered_map>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/gi/fonts.h"
#include "host/gi/shx_shape.h"
#include "host/gi/textstyle.h"
#include "host/gi/utf8.h"

namespace {

AcGiFontFileFinder& finder() {
  static AcGiFontFileFinder installed = nullptr;
  return installed;
}

std::wstring lowerExtensionOf(const std::wstring& name) {
  CString extension = extensionOf(name.c_str());
  return extension.MakeLower().GetString();
}

// Text shape fonts draw the degree, plus-minus and diameter signs as shapes 127 to 129.
constexpr std::pair<char32_t, std::uint16_t> kSymbolShapes[] = {
    {U'\u00B0', 127}, {U'\u00B1', 128}, {U'\u00D8', 129}};

// The character's two GBK bytes as lead * 256 + trail; 0 when it has none.
std::uint16_t gbkCode(char32_t character) {
  // Codes are kept once looked up, including the 0 of a character without two bytes, so each
  // character is converted only once.
  static std::unordered_map<char32_t, std::uint16_t> known;
  auto it = known.find(character);
  if (it != known.end()) return it->second;
  std::string bytes;
  std::uint16_t code = 0;
  if (wideToCodePage(CodePage::kGbk, std::wstring(1, static_cast<wchar_t>(character)), bytes) &&
      bytes.size() == 2)
    code = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0]) << 8 |
                                      static_cast<std::uint8_t>(bytes[1]));
  known.emplace(character, code);
  return code;
}

// The font and shape that draw a character: ASCII and the text symbols from the main font,
// double-byte characters from the big font, others from a unicode main font.
bool findShape(const AcGiShxFont* main, const AcGiShxFont* big, char32_t character,
               const AcGiShxFont*& font, std::uint16_t& number) {
  std::size_t size = 0;
  // A font whose above() is 0 is passed over because acgiLayoutShapeText divides by it, and a code
  // past 0xFFFF because the cast would turn it into another shape's number. font and number are
  // set only on success.
  auto holds = [&](const AcGiShxFont* candidate, std::uint32_t code) {
    if (!candidate || candidate->above() <= 0 || code > 0xFFFF) return false;
    if (!candidate->shapeBytes(static_cast<std::uint16_t>(code), size)) return false;
    font = candidate;
    number = static_cast<std::uint16_t>(code);
    return true;
  };
  if (character < 0x80) return holds(main, character);
  if (main && main->kind() == AcGiShxFont::kShapes) {
    for (const auto& [symbol, shape] : kSymbolShapes)
      if (symbol == character && holds(main, shape)) return true;
  }
  // The big font is asked before a unicode main font, so it draws the characters that both hold.
  // U+4E2D, for example, has the GBK bytes D6 D0: the code is 0xD6D0 and the lead byte tested is
  // 0xD6.
  if (big) {
    const std::uint16_t code = gbkCode(character);
    if (code != 0 && big->isLeadByte(static_cast<std::uint8_t>(code >> 8)) && holds(big, code))
      return true;
  }
  return main && main->kind() == AcGiShxFont::kUnifont && holds(main, character);
}

// Places strokes and runs in the text's frame: width factor and obliquing on the glyph, then the
// mirroring of backward and upside-down text.
class Placer {
 public:
  Placer(const AcGiTextStyle& style, AcGiShapeText& text)
      : height_(style.textSize()),
        widthFactor_(style.xScale() > 0 ? style.xScale() : 1.0),
        slant_(std::tan(style.obliquingAngle())),
        along_(style.isBackward() ? -1 : 1),
        up_(style.isUpsideDown() ? -1 : 1),
        text_(text) {}

  double height() const { return height_; }
  double widthFactor() const { return widthFactor_; }

  // unitsToHeight is the number of shape units that make up the text height. With height 10, 20
  // units, width factor 0.8 and no slant, the point (5, 20) lands at (x + 2, 10).
  void glyph(const AcGiShxGlyph& glyph, double unitsToHeight, double x) {
    const double scale = height_ / unitsToHeight;
    for (const std::vector<AcGePoint2d>& stroke : glyph.strokes) {
      std::vector<AcGePoint2d>& placed = text_.strokes.emplace_back();
      placed.reserve(stroke.size());
      for (const AcGePoint2d& p : stroke) {
        const double y = p.y * scale;
        // The slant shifts a point in proportion to its height, whatever the width factor.
        // Mirroring comes last, so the caller counts x upwards for backward text too.
        placed.emplace_back(along_ * (x + p.x * scale * widthFactor_ + y * slant_), up_ * y);
      }
    }
  }

  // Only the first character of a run records a position; later ones join it until endRun is
  // called, which is needed whenever a shape glyph comes between.
  void character(wchar_t c, double x) {
    if (text_.runs.empty() || !runOpen_) text_.runs.push_back({L"", along_ * x});
    text_.runs.back().text += c;
    runOpen_ = true;
  }
  void endRun() { runOpen_ = false; }

 private:
  double height_, widthFactor_, slant_, along_, up_;
  AcGiShapeText& text_;
  bool runOpen_ = false;
};

}  // namespace

AcGiFontFileFinder acgiSetFontFileFinder(AcGiFontFileFinder newFinder) {
  AcGiFontFileFinder former = finder();
  finder() = newFinder;
  return former;
}

std::wstring acgiShapeFontFileName(const std::wstring& name) {
  const std::wstring extension = lowerExtensionOf(name);
  if (extension == L"shx") return name;
  AcGiFontFile trueType;
  if (extension.empty() && !name.empty() && !acgiFindFontFile(name, trueType))
    return name + L".shx";
  return {};
}

namespace {

// A font file as it was read: the font, or why it did not read.
struct ReadFont {
  std::shared_ptr<const AcGiShxFont> font;
  Acad::ErrorStatus status = Acad::eOk;
};

// The font file of the name, read once for each file; null when it is not found.
const ReadFont* readShapeFont(const std::wstring& name) {
  const std::wstring file = acgiShapeFontFileName(name);
  std::wstring path;
  if (file.empty() || !finder() || !finder()(file, path)) return nullptr;
  static std::map<std::wstring, ReadFont> read;
  // Keyed by path, so names that lead to one file share an entry. A file that failed is kept too,
  // with its status and a null font, and is not tried again. Entries are never removed and
  // std::map does not move them on insertion, so the returned pointer stays valid.
  auto it = read.find(path);
  if (it == read.end()) {
    auto font = std::make_shared<AcGiShxFont>();
    ReadFont entry;
    entry.status = font->readFile(acgiToUtf8(path));
    if (entry.status == Acad::eOk) entry.font = std::move(font);
    it = read.emplace(path, std::move(entry)).first;
  }
  return &it->second;
}

const wchar_t* damageOf(Acad::ErrorStatus status) {
  switch (status) {
    case Acad::eNotThatKindOfClass: return L"is no shape font";
    case Acad::eEndOfFile: return L"is cut short";
    case Acad::eInvalidIndex: return L"points outside itself";
    case Acad::eInvalidInput: return L"holds an escape range that is no range";
    default: return L"cannot be read";
  }
}

}  // namespace

std::shared_ptr<const AcGiShxFont> acgiFindShapeFont(const std::wstring& name) {
  const ReadFont* read = readShapeFont(name);
  return read ? read->font : nullptr;
}

std::wstring acgiShapeFontDamage(const std::wstring& name) {
  const std::wstring file = acgiShapeFontFileName(name);
  std::wstring path;
  const ReadFont* read = readShapeFont(name);
  // A non-null entry implies an installed finder and a non-empty file name, so the finder can be
  // called here; it is asked again only to get the path for the message.
  if (!read || read->status == Acad::eOk || !finder()(file, path)) return {};
  return path + L" " + damageOf(read->status);
}

bool acgiLayoutShapeText(const AcGiTextStyle& style, const std::wstring& shown,
                         AcGiShapeText& text) {
  text = AcGiShapeText();
  const std::shared_ptr<const AcGiShxFont> main = style.shapeFont(), big = style.bigFont();
  if (!main && !big) return false;
  const AcGiFontFile trueType = style.drawingFont();
  const double tracking = style.trackingPercent() > 0 ? style.trackingPercent() : 1.0;
  Placer placer(style, text);
  double x = 0;
  AcGiShxGlyph glyph;
  for (wchar_t c : shown) {
    const AcGiShxFont* font = nullptr;
    std::uint16_t number = 0;
    double advance = 0;
    // A shape whose bytes cannot be run is left to the TrueType font, just like a character
    // without a shape.
    if (findShape(main.get(), big.get(), static_cast<char32_t>(c), font, number) &&
        acgiShxGlyph(*font, number, false, glyph) == Acad::eOk) {
      placer.endRun();
      placer.glyph(glyph, font->above(), x);
      // From shape units to drawing units: an advance of 15 with above 20, height 10 and width
      // factor 0.8 gives 6, which a tracking of 1.5 widens to 9.
      advance = glyph.advance.x * placer.height() / font->above() * placer.widthFactor();
    } else {
      placer.character(c, x);
      advance = acgiAdvanceInEms(trueType, static_cast<char32_t>(c)) * placer.height() *
                placer.widthFactor();
    }
    x += advance * tracking;
  }
  text.width = x;
  return true;
}
