/*
 * Resolves a text style's font names to installed fonts and measures text with them. A typeface
 * takes precedence over the font file, and while one is set both shape fonts are null. Shape font
 * lookups are kept until a font name changes or loadStyleRec runs, and findShapeFonts repeats them
 * on the next request. extents sends its text through shownText, then tries the shape layout
 * before the TrueType width.
 */
#include "host/gi/textstyle.h"

#include <cwchar>

#include "host/ge/point2d.h"
#include "host/gi/shx_text.h"

void AcGiTextStyle::setFont(const std::wstring& typeface, bool bold, bool italic, int charset,
                            int pitchAndFamily) {
  typeface_ = typeface;
  bold_ = bold;
  italic_ = italic;
  charset_ = charset;
  pitchAndFamily_ = pitchAndFamily;
  // The typeface decides whether shape fonts are used at all, so the kept lookups no longer hold.
  shapeFontsFound_ = false;
}

void AcGiTextStyle::font(std::wstring& typeface, bool& bold, bool& italic, int& charset,
                         int& pitchAndFamily) const {
  typeface = typeface_;
  bold = bold_;
  italic = italic_;
  charset = charset_;
  pitchAndFamily = pitchAndFamily_;
}

int AcGiTextStyle::loadStyleRec(AcDbDatabase*) const {
  shapeFontsFound_ = false;  // loading looks again
  AcGiFontFile found;
  int loaded = 0;
  // Either kind of font counts as loaded. A main font alone gives 1, a big font alone 2, both 3.
  if (acgiFindFontFile(typeface_.empty() ? fileName_ : typeface_, found) || shapeFont())
    loaded |= 1;
  if (acgiFindFontFile(bigFontFileName_, found) || bigFont()) loaded |= 2;
  return loaded;
}

AcGiFontFile AcGiTextStyle::drawingFont() const {
  AcGiFontFile found;
  if (acgiFindFontFile(typeface_.empty() ? fileName_ : typeface_, found)) return found;
  return acgiStandardFontFile();
}

std::vector<std::wstring> AcGiTextStyle::missingFonts() const {
  std::vector<std::wstring> missing;
  AcGiFontFile found;
  if (!typeface_.empty()) {
    if (!acgiFindFontFile(typeface_, found)) missing.push_back(typeface_);
    return missing;
  }
  // When acgiShapeFontFileName gives a name, the file is sought as a shape font, otherwise through
  // acgiFindFontFile. A damaged shape font is not listed here, since damagedFonts reports it.
  const std::wstring shapeFile = acgiShapeFontFileName(fileName_);
  if (!shapeFile.empty() ? !shapeFont() && acgiShapeFontDamage(fileName_).empty()
                         : !fileName_.empty() && !acgiFindFontFile(fileName_, found))
    missing.push_back(shapeFile.empty() ? fileName_ : shapeFile);
  if (!bigFontFileName_.empty() && !bigFont() && acgiShapeFontDamage(bigFontFileName_).empty())
    missing.push_back(acgiShapeFontFileName(bigFontFileName_));
  return missing;
}

std::vector<std::pair<std::wstring, std::wstring>> AcGiTextStyle::damagedFonts() const {
  std::vector<std::pair<std::wstring, std::wstring>> damaged;
  // With a typeface set the shape fonts are not consulted, so their damage does not matter.
  if (!typeface_.empty()) return damaged;
  for (const std::wstring* name : {&fileName_, &bigFontFileName_}) {
    if (std::wstring why = acgiShapeFontDamage(*name); !why.empty())
      damaged.emplace_back(acgiShapeFontFileName(*name), std::move(why));
  }
  return damaged;
}

void AcGiTextStyle::findShapeFonts() const {
  if (shapeFontsFound_) return;
  shapeFont_ = typeface_.empty() ? acgiFindShapeFont(fileName_) : nullptr;
  bigFont_ = typeface_.empty() ? acgiFindShapeFont(bigFontFileName_) : nullptr;
  shapeFontsFound_ = true;
}

std::shared_ptr<const AcGiShxFont> AcGiTextStyle::shapeFont() const {
  findShapeFonts();
  return shapeFont_;
}

std::shared_ptr<const AcGiShxFont> AcGiTextStyle::bigFont() const {
  findShapeFonts();
  return bigFont_;
}

std::wstring AcGiTextStyle::shownText(const wchar_t* text, int length, bool raw) {
  if (!text) return {};
  const std::size_t all = std::wcslen(text);
  // A length beyond the end is clamped: 10 on "abc" takes 3 characters. The cut precedes the
  // control codes, so length counts characters as written, codes included.
  const std::size_t count =
      length < 0 ? all : std::min<std::size_t>(all, static_cast<std::size_t>(length));
  return acgiInterpretControlCodes(std::wstring(text, count), raw);
}

AcGePoint2d AcGiTextStyle::extents(const wchar_t* text, bool, int length, bool raw,
                                   AcGiWorldDraw*) const {
  const std::wstring shown = shownText(text, length, raw);
  AcGiShapeText shapes;
  // False means the shape fonts cannot lay the text out, and the TrueType font measures it. The
  // height is the text size in both cases.
  if (acgiLayoutShapeText(*this, shown, shapes)) return AcGePoint2d(shapes.width, textSize_);
  return AcGePoint2d(acgiTextWidth(drawingFont(), shown, textSize_, xScale_, trackingPercent_),
                     textSize_);
}
