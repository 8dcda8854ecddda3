// Installed fonts for the font names of drawings, and the widths of their characters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A font file and the face inside it (TrueType collections hold several).
struct AcGiFontFile {
  std::string path;
  int faceIndex = 0;
  bool operator==(const AcGiFontFile&) const = default;
};

// Finds the installed font for a font name of a drawing: "黑体" and "宋体" (and their file and
// English names) map to the CJK fonts, other names go to fontconfig by family. False when no
// installed font carries that name (shape fonts included).
bool acgiFindFontFile(const std::wstring& name, AcGiFontFile& found);

// The font of plain text and of styles whose font is missing: a CJK sans-serif face.
const AcGiFontFile& acgiStandardFontFile();

// The family name the font file gives itself ("WenQuanYi Micro Hei"); its path when it has none.
std::wstring acgiFontFamily(const AcGiFontFile& font);

// Advance of a character in ems of the font (the em is the text height); 0 when the font cannot
// be opened. Characters missing from the font take the advance of the standard font.
double acgiAdvanceInEms(const AcGiFontFile& font, char32_t character);

// The font's glyph for the character; 0 when it has none (then the standard font draws it).
std::uint32_t acgiGlyphIndex(const AcGiFontFile& font, char32_t character);

// Width of a line of text along its baseline: the advances of its characters times height,
// width factor and tracking.
double acgiTextWidth(const AcGiFontFile& font, const std::wstring& text, double height,
                     double widthFactor, double tracking = 1.0);

// Ascent and descent of the font in ems (the descent is positive, below the baseline).
void acgiVerticalMetricsInEms(const AcGiFontFile& font, double& ascent, double& descent);
// How far a text of that height in the font reaches below its baseline (its descenders).
double acgiDescent(const AcGiFontFile& font, double height);

// Interprets the %% control codes of a text (%%c diameter, %%d degree, %%p plus-minus, %%% per
// cent, %%u and %%o underline and overline toggles, which are dropped) unless raw is set.
std::wstring acgiInterpretControlCodes(const std::wstring& text, bool raw);

// An installed font family under one of its names.
struct AcGiFontFamily {
  std::wstring name;
  bool trueType = false;  // its file is TrueType (or a collection of TrueType faces)
  bool chinese = false;   // it covers simplified Chinese
};
// The installed families, each under every name it carries (localized names too), and the
// Chinese names the host maps to an installed family ("宋体", "黑体", ...); once each, by name.
std::vector<AcGiFontFamily> acgiInstalledFamilies();
