// Text in shape fonts: the fonts a style names, found and read once, and lines of text laid out
// in their strokes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/ge/point2d.h"
#include "host/gi/shx_font.h"

class AcGiTextStyle;

// Finds a font file by name and gives its full path; false when it is not found.
using AcGiFontFileFinder = bool (*)(const std::wstring& name, std::wstring& path);
// Sets the search for shape-font files (the editor installs the host's file search); gives the
// former one.
AcGiFontFileFinder acgiSetFontFileFinder(AcGiFontFileFinder finder);

// The file name of the shape font a style's font name stands for: the name when it ends in ".shx",
// the name with ".shx" added when it has no extension and no TrueType font carries it, else empty.
std::wstring acgiShapeFontFileName(const std::wstring& name);
// The shape font of a style's font name, read once for each file; null when the name is no shape
// font's, or the file is not found or does not read.
std::shared_ptr<const AcGiShxFont> acgiFindShapeFont(const std::wstring& name);
// Why the shape font of a style's font name was found but did not read ("PATH is cut short");
// empty when it read, or when it is no shape font's name or not found.
std::wstring acgiShapeFontDamage(const std::wstring& name);

// A line of text in shape fonts, in the text's frame (x along the baseline, y up, drawing units;
// backward and upside-down texts run to -x and -y): the strokes of the characters the shape fonts
// hold, and runs of the other characters, which the style's TrueType font draws from x.
struct AcGiShapeText {
  struct Run {
    std::wstring text;
    double x = 0;
  };
  std::vector<std::vector<AcGePoint2d>> strokes;
  std::vector<Run> runs;
  double width = 0;  // along the baseline
};

// Lays out a shown text in the style's shape fonts: one-byte characters from the font file's
// font, GBK double-byte characters from the big font. False (and nothing laid out) when the
// style has no shape font present.
bool acgiLayoutShapeText(const AcGiTextStyle& style, const std::wstring& shown,
                         AcGiShapeText& text);
