// Text styles as the drawing contexts use them: font files or TrueType faces, size, width, slant.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/gi/fonts.h"

class AcDbDatabase;
class AcGiShxFont;
class AcGePoint2d;
class AcGiWorldDraw;

// A text style made by a drawable or filled from a drawing's style. Font names are those of the
// drawing ("宋体", "黑体", "simplex.shx"); loadStyleRec finds the installed font that draws them.
// Shape fonts present on the host's file search draw the characters they hold; TrueType the rest.
class AcGiTextStyle {
 public:
  AcGiTextStyle() = default;
  // Fonts are found on the host's file search, so the drawing is not kept.
  explicit AcGiTextStyle(AcDbDatabase*) {}

  // Bit 0 set when the main font is loaded, bit 1 when the big font is.
  int loadStyleRec(AcDbDatabase* database = nullptr) const;
  // Width and height of the text's box in drawing units (x along the baseline, y up).
  AcGePoint2d extents(const wchar_t* text, bool penups = false, int length = -1, bool raw = false,
                      AcGiWorldDraw* context = nullptr) const;

  // The installed TrueType font of the style: its typeface, else its font file, else the standard
  // font.
  AcGiFontFile drawingFont() const;
  // The fonts the style names that are not on this machine (a TrueType face or file, a shape
  // font, a big font); drawingFont() stands in for them.
  std::vector<std::wstring> missingFonts() const;
  // The shape fonts the style names that are on this machine but do not read, each as "NAME"
  // and why ("PATH is cut short"); drawingFont() stands in for them too.
  std::vector<std::pair<std::wstring, std::wstring>> damagedFonts() const;
  // The shape fonts of the font file and of the big font file; null when the style sets a
  // TrueType typeface or the file is not present.
  std::shared_ptr<const AcGiShxFont> shapeFont() const;
  std::shared_ptr<const AcGiShxFont> bigFont() const;
  // The text as drawn: the first length characters (all for -1), control codes interpreted unless
  // raw.
  static std::wstring shownText(const wchar_t* text, int length, bool raw);

  void setFileName(const std::wstring& name) {
    fileName_ = name;
    shapeFontsFound_ = false;
  }
  void setBigFontFileName(const std::wstring& name) {
    bigFontFileName_ = name;
    shapeFontsFound_ = false;
  }
  void setStyleName(const std::wstring& name) { styleName_ = name; }
  // A TrueType face by its family name; an empty typeface means the font file is used.
  void setFont(const std::wstring& typeface, bool bold, bool italic, int charset,
               int pitchAndFamily);
  void setTextSize(double size) { textSize_ = size; }
  void setXScale(double xScale) { xScale_ = xScale; }
  void setObliquingAngle(double radians) { obliquingAngle_ = radians; }
  void setTrackingPercent(double percent) { trackingPercent_ = percent; }
  void setIsVertical(bool vertical) { vertical_ = vertical; }
  void setIsUnderlined(bool underlined) { underlined_ = underlined; }
  void setIsOverlined(bool overlined) { overlined_ = overlined; }
  // The style's generation bits: 2 backward, 4 upside down.
  void setFlagBits(int flags) { flagBits_ = flags; }

  const std::wstring& fileName() const { return fileName_; }
  const std::wstring& bigFontFileName() const { return bigFontFileName_; }
  const std::wstring& styleName() const { return styleName_; }
  void font(std::wstring& typeface, bool& bold, bool& italic, int& charset,
            int& pitchAndFamily) const;
  double textSize() const { return textSize_; }
  double xScale() const { return xScale_; }
  double obliquingAngle() const { return obliquingAngle_; }
  double trackingPercent() const { return trackingPercent_; }
  bool isVertical() const { return vertical_; }
  bool isUnderlined() const { return underlined_; }
  bool isOverlined() const { return overlined_; }
  int flagBits() const { return flagBits_; }
  bool isBackward() const { return (flagBits_ & 2) != 0; }
  bool isUpsideDown() const { return (flagBits_ & 4) != 0; }

 private:
  // Looks the shape fonts up once until a font name changes (text measures per character).
  void findShapeFonts() const;

  mutable bool shapeFontsFound_ = false;
  mutable std::shared_ptr<const AcGiShxFont> shapeFont_, bigFont_;
  std::wstring fileName_;
  std::wstring bigFontFileName_;
  std::wstring styleName_;
  std::wstring typeface_;
  bool bold_ = false;
  bool italic_ = false;
  int charset_ = 0;
  int pitchAndFamily_ = 0;
  double textSize_ = 1.0;
  double xScale_ = 1.0;
  double obliquingAngle_ = 0.0;
  double trackingPercent_ = 1.0;
  bool vertical_ = false;
  bool underlined_ = false;
  bool overlined_ = false;
  int flagBits_ = 0;
};
